#include "app/KeyBindings.h"

#include "app/Commands.h"
#include "window/Keys.h"
#include "window/Window.h"

namespace {

// What a key does in a window: press one of its buttons, or choose the first
// item of its "Help" popup.
enum class KeyAction { Button, FirstHelpItem };

struct KeyBinding {
  int key;  // window/Keys.h
  KeyAction action;
  int id = 0;  // the button
};

using enum KeyAction;

// The keys of every Drawlens window, in the order they are tried.
constexpr KeyBinding Bindings[] = {
    // Esc leaves a view as its Exit does; the main window has neither.
    {KeyCode(Qt::Key_Escape), Button, Command::ExitView},
    {KeyCode(Qt::Key_Escape), Button, Command::ExitSecondLevel},
    {KeyCode(Qt::Key_F1), FirstHelpItem},
    {KeyCode(Qt::Key_Up), Button, Command::NumberUp},
    {KeyCode(Qt::Key_Plus), Button, Command::NumberUp},
    {KeyCode(Qt::Key_Down), Button, Command::NumberDown},
    {KeyCode(Qt::Key_Minus), Button, Command::NumberDown},
    {KeyCode(Qt::Key_1), Button, Command::FirstWindowButton},
    {KeyCode(Qt::Key_2), Button, Command::FirstWindowButton + 1},
    {KeyCode(Qt::Key_3), Button, Command::FirstWindowButton + 2},
    {KeyCode(Qt::Key_4), Button, Command::FirstWindowButton + 3},
    {KeyCode(Qt::Key_5), Button, Command::FirstWindowButton + 4},
    {KeyCode(Qt::Key_Left), Button, Command::OneDrawBack},
    {KeyCode(Qt::Key_Right), Button, Command::OneDrawAhead},
    {KeyCode(Qt::Key_PageUp), Button, Command::EightDrawsBack},
    {KeyCode(Qt::Key_PageDown), Button, Command::EightDrawsAhead},
    {KeyCode(Qt::Key_Home), Button, Command::FirstEnteredDraw},
    {KeyCode(Qt::Key_End), Button, Command::LastEnteredDraw},
};

constexpr KeyHelpRow HelpRows[] = {
    {"Tab, Shift+Tab", "move the focus between the buttons"},
    {"Return, Space", "press the focused button"},
    {"Escape", "Exit of a view (\"Exit without Saving\" in data entry), OK of a dialog"},
    {"F1", "the window's help (the main window's: Frequency Analyzer Help)"},
    {"Alt+letter", "open the menu popup of that first letter (on screen)"},
    {"Up, +, Down, -", "Number UP, Number DOWN"},
    {"1 .. 5", "200 .. 10 Draws (Frequency Analyzer)"},
    {"Left, Right", "1 Draw Back, 1 Draw Ahead (select-date views)"},
    {"PgUp, PgDown", "8 Draws Back, 8 Draws Ahead"},
    {"Home, End", "First Entered Draw, Last Entered Draw"},
    {"digits", "type a number: chosen in Conjunction and Patterns, toggled in data entry"},
    {"Backspace, Return", "data entry: clear the entry, Save New Data and Exit"},
    {"Ctrl+S, Ctrl+C", "Save Picture..., Copy Picture"},
    {"Ctrl+Shift+C, Ctrl+P", "Copy Figures, Print..."},
};

// The buttons that leave a view, first-level and second-level.
constexpr int ExitButtons[] = {Command::ExitView, Command::ExitSecondLevel};

// The first item of the "Help" popup, the menu's last; a greyed item does nothing.
void ShowFirstHelp(Window& window) {
  const std::vector<MenuItem>& popups = window.GetMenu().Popups();
  if (popups.empty() || popups.back().items.empty()) return;
  const MenuItem& item = popups.back().items.front();
  if (item.command != 0 && item.enabled) window.Dispatch(Message{CommandMessage(item.command), {}});
}

}  // namespace

bool PressBoundKey(Window& window, int key) {
  for (const KeyBinding& binding : Bindings) {
    if (binding.key != key) continue;
    if (binding.action == KeyAction::FirstHelpItem) {
      ShowFirstHelp(window);
      return true;
    }
    if (window.HasButton(binding.id)) {
      window.Dispatch(Message{ButtonMessage(binding.id), {}});
      return true;
    }
  }
  return false;
}

void PressExit(Window& window) {
  for (const int id : ExitButtons)
    if (window.HasButton(id)) {
      window.Dispatch(Message{ButtonMessage(id), {}});
      return;
    }
}

std::span<const KeyHelpRow> KeyHelp() {
  return HelpRows;
}
