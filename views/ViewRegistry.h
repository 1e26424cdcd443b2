#pragma once

class Application;

// Gives the application the factory of every view, by ViewState 1..13.
void InstallViews(Application& app);
