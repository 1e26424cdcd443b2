#pragma once

class Application;
class Window;

// The window manager's close of the main window: the views above it go top
// first, as their Exits take them, each that would lose work only once the
// user lets it go (and nothing more happens when the user would rather not),
// then the main window, which ends the program.
void CloseWithViews(Application& app, Window& main);
