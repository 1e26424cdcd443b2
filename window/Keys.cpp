/*
 * Turns key presses and written key names into the same integer codes, and picks and marks the
 * mnemonic letters of popups. KeyOfEvent and ParseKeyNames both go through NormalKey, so a pressed
 * key and a parsed one can be compared as plain integers. MnemonicOf gives the lower-case letter
 * that WithMnemonic expects.
 */
#include "window/Keys.h"

#include <cctype>
#include <sstream>

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

namespace {
constexpr Qt::KeyboardModifiers KeptModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsModifierAlone(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

// Digits and signs: whether Shift types them depends on the keyboard's layout.
bool IsSymbol(int key) {
  return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
         !(key >= Qt::Key_A && key <= Qt::Key_Z);
}
}  // namespace

int NormalKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  modifiers &= KeptModifiers;
  if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
    modifiers |= Qt::ShiftModifier;
  }
  // Space falls in IsSymbol's range but is typed with or without Shift, so Shift+Space stays a key
  // of its own. Other modifiers survive: Ctrl+Shift+Plus becomes Ctrl+Plus.
  if (IsSymbol(key) && key != Qt::Key_Space) modifiers &= ~Qt::KeyboardModifiers(Qt::ShiftModifier);
  return KeyCode(key, modifiers);
}

int KeyOfEvent(const QKeyEvent& event) {
  const int key = event.key();
  if (key == 0 || key == Qt::Key_unknown || IsModifierAlone(key)) return 0;
  return NormalKey(static_cast<Qt::Key>(key), event.modifiers());
}

// The modifier bits lie far above the key codes, so a digit with a modifier, such as Ctrl+5, gives
// -1.
int DigitOf(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key - Qt::Key_0;
  return -1;
}

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

std::optional<std::vector<int>> ParseKeyNames(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::vector<int> keys;
  for (std::string word; words >> word;) {
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())),
        QKeySequence::PortableText);
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    const int key = combination.key();
    if (key == 0 || key == Qt::Key_unknown || IsModifierAlone(key)) return std::nullopt;
    keys.push_back(NormalKey(combination.key(), combination.keyboardModifiers()));
  }
  // A blank text gives no keys at all, which counts as a failure just as a bad word does.
  if (keys.empty()) return std::nullopt;
  return keys;
}

std::string KeyName(int key) {
  return QKeySequence(QKeyCombination::fromCombined(key))
      .toString(QKeySequence::NativeText)
      .toStdString();
}

char MnemonicOf(std::string_view text, char named) {
  if (named != 0) return static_cast<char>(std::tolower(static_cast<unsigned char>(named)));
  for (const char c : text)
    if (std::isalpha(static_cast<unsigned char>(c)))
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return 0;
}

std::string WithMnemonic(std::string_view text, char letter) {
  std::string out;
  // A letter of 0 counts as already marked, so nothing is inserted. Only the text is lowered in
  // the comparison, so `letter` must be lower case: "Save &As" with 'a' gives "S&ave &&As".
  bool marked = letter == 0;
  for (const char c : text) {
    if (c == '&') {
      out += "&&";
      continue;
    }
    if (!marked && std::tolower(static_cast<unsigned char>(c)) == letter) {
      out += '&';
      marked = true;
    }
    out += c;
  }
  return out;
}
