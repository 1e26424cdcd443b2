#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QKeyCombination>

class QKeyEvent;

// A key as key messages carry it: Qt's key code with the Shift, Ctrl, Alt and
// Meta modifiers (QKeyCombination::toCombined). The keypad modifier is left
// out, Backtab is Shift+Tab, and the Shift that types a digit or a sign is
// dropped, so "+" is one key wherever the keyboard has it.
constexpr int KeyCode(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QKeyCombination(modifiers, key).toCombined();
}

int NormalKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
// The key of a key press, or 0 for a press of a modifier alone.
int KeyOfEvent(const QKeyEvent& event);

// The digit 0..9 a key types, or -1.
int DigitOf(int key);
bool IsEnterKey(int key);  // Return or the keypad's Enter

// The keys of blank-separated Qt key names ("2 7 Return", "Ctrl+Shift+C",
// "PgUp"); none when a word is not the name of one key.
std::optional<std::vector<int>> ParseKeyNames(std::string_view text);

// The key as the menus show it, "Ctrl+S".
std::string KeyName(int key);

// The letter that opens a popup with Alt, lower case: the one its menu names,
// or else its first letter; 0 for a text without letters.
char MnemonicOf(std::string_view text, char named = 0);
// A popup's text for Qt with the mnemonic marked on the first `letter` in it
// ("&Help"); a '&' of the text stays a character.
std::string WithMnemonic(std::string_view text, char letter);
