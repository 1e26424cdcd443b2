#pragma once

#include <optional>
#include <string>

class QDialog;

// What `drawlens render` does in the open dialog, as a user with the keyboard
// and mouse would. Each returns what could not be done, if anything.
namespace DialogSteps {

// Types `value` into the field `name` (replacing what it held), chooses the
// item `value` of the list `name`, sets the number `name` to `value`, ticks the
// box `name` ("on") or clears it ("off"), or sets the date `name` (YYYY-MM-DD).
std::optional<std::string> Set(QDialog& dialog, const std::string& name, const std::string& value);
// Clicks the button `name`.
std::optional<std::string> Press(QDialog& dialog, const std::string& name);
// Presses and releases a key ("Tab", "Shift+Tab", "Down", "Return", "Escape")
// in the widget that has the focus.
std::optional<std::string> Key(QDialog& dialog, const std::string& key);
// Types the characters of `text` into the widget that has the focus.
std::optional<std::string> Type(QDialog& dialog, const std::string& text);

}  // namespace DialogSteps
