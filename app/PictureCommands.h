#pragma once

#include <span>

#include "window/ContextMenu.h"

class AnalyzerApp;
class Window;

// The right-click menu of every window: "Save Picture...", "Copy Picture",
// "Copy Figures" and "Print...", with their shortcuts.
std::span<const ContextItem> PictureMenuItems();

// Runs one of its commands on `window`, the view of ViewState `viewState`:
// - "Save Picture...": the client area as PNG, at the screen's density, to a
//   file the user picks, written whole or not at all;
// - "Copy Picture": the client area as an image to the clipboard;
// - "Copy Figures": the view's figures as tab-separated text with a header row;
// - "Print...": the picture fitted to a page under the view's title and the
//   draws it covers.
void RunPictureCommand(AnalyzerApp& app, Window& window, int viewState, int command);
