#pragma once

class Application;
using ViewInstaller = void (*)(Application& app);

// The program's commands; each makes its own Qt application object.
int RunGui(int argc, char** argv, ViewInstaller installViews);
int RunRender(int argc, char** argv, ViewInstaller installViews);
int RunReport(int argc, char** argv);
int RunImport(int argc, char** argv);
int RunExport(int argc, char** argv);
