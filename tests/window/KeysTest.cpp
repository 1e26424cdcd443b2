/*
 * Checks the key helpers from several sides: names parsed into key codes, Qt key events reduced to
 * the same codes, and codes turned back into digits, Enter tests and menu names. Expected codes
 * are built with KeyCode from a Qt key and its modifiers, so a parsed name and a key press can be
 * held to the same value. The parsing cases run from a table through one parameterised test; the
 * other tests call the helpers directly. The last test covers mnemonics, the letter marked with &
 * in a menu text.
 */
#include "window/Keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QKeyEvent>

#include "tests/support/NamedCase.h"

namespace {

constexpr int Ctrl(Qt::Key key) {
  return KeyCode(key, Qt::ControlModifier);
}

struct NamesCase : NamedCase {
  std::string text;
  // Codes in the order the text names them, or nullopt when the whole text is refused.
  std::optional<std::vector<int>> keys;
};

class KeyNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(KeyNames, ParseAsQtNamesThem) {
  EXPECT_EQ(ParseKeyNames(GetParam().text), GetParam().keys);
}

// Words are split at blanks, and a + joins modifiers to a key only inside a word: standing alone
// it is the plus key, while "Ctrl+" has no key and fails. One bad word rejects the whole text, so
// "Escape Bogus" gives nullopt, not Escape.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    ::testing::Values(
        NamesCase{{"OneKey"}, "Escape", std::vector<int>{KeyCode(Qt::Key_Escape)}},
        NamesCase{{"Modifiers"},
                  "Ctrl+Shift+C",
                  std::vector<int>{KeyCode(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier)}},
        NamesCase{
            {"Several"},
            " 2 7  Return ",
            std::vector<int>{KeyCode(Qt::Key_2), KeyCode(Qt::Key_7), KeyCode(Qt::Key_Return)}},
        NamesCase{{"PageAndSigns"},
                  "PgUp + - Backspace",
                  std::vector<int>{KeyCode(Qt::Key_PageUp), KeyCode(Qt::Key_Plus),
                                   KeyCode(Qt::Key_Minus), KeyCode(Qt::Key_Backspace)}},
        NamesCase{{"BacktabIsShiftTab"},
                  "Backtab Shift+Tab",
                  std::vector<int>{KeyCode(Qt::Key_Tab, Qt::ShiftModifier),
                                   KeyCode(Qt::Key_Tab, Qt::ShiftModifier)}},
        NamesCase{{"Empty"}, "   ", std::nullopt},
        NamesCase{{"UnknownName"}, "Escape Bogus", std::nullopt},
        NamesCase{{"ModifierAlone"}, "Ctrl", std::nullopt},
        NamesCase{{"DanglingPlus"}, "Ctrl+", std::nullopt},
        NamesCase{{"TwoKeysInOneWord"}, "A,B", std::nullopt}),
    CaseName);

TEST(Keys, AKeyPressIsTheSameKeyOnEveryKeyboard) {
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m) {
    return KeyOfEvent(QKeyEvent(QEvent::KeyPress, k, m));
  };
  EXPECT_EQ(key(Qt::Key_Backtab, Qt::ShiftModifier), KeyCode(Qt::Key_Tab, Qt::ShiftModifier));
  // A plus typed with Shift, or on the keypad, is the plus key.
  EXPECT_EQ(key(Qt::Key_Plus, Qt::ShiftModifier), KeyCode(Qt::Key_Plus));
  EXPECT_EQ(key(Qt::Key_7, Qt::KeypadModifier), KeyCode(Qt::Key_7));
  EXPECT_EQ(key(Qt::Key_Up, Qt::KeypadModifier), KeyCode(Qt::Key_Up));
  // A letter keeps its Shift: Ctrl+Shift+C is not Ctrl+C.
  EXPECT_EQ(key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier),
            KeyCode(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
  // A modifier pressed alone makes no key, so its code is 0.
  EXPECT_EQ(key(Qt::Key_Shift, Qt::ShiftModifier), 0);
  EXPECT_EQ(key(Qt::Key_Control, Qt::ControlModifier), 0);
}

TEST(Keys, DigitsAndEnterAreRecognised) {
  EXPECT_EQ(DigitOf(KeyCode(Qt::Key_0)), 0);
  EXPECT_EQ(DigitOf(KeyCode(Qt::Key_9)), 9);
  // Modifiers count: Ctrl+5 is no digit, just as Ctrl+Return below is not Enter.
  EXPECT_EQ(DigitOf(Ctrl(Qt::Key_5)), -1);
  EXPECT_EQ(DigitOf(KeyCode(Qt::Key_A)), -1);
  EXPECT_TRUE(IsEnterKey(KeyCode(Qt::Key_Enter)));
  EXPECT_TRUE(IsEnterKey(KeyCode(Qt::Key_Return)));
  EXPECT_FALSE(IsEnterKey(Ctrl(Qt::Key_Return)));
}

TEST(Keys, ShortcutsAreNamedAsMenusShowThem) {
  EXPECT_EQ(KeyName(Ctrl(Qt::Key_S)), "Ctrl+S");
  EXPECT_EQ(KeyName(KeyCode(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier)), "Ctrl+Shift+C");
}

TEST(Keys, APopupsMnemonicIsItsFirstLetterUnlessItsMenuNamesOne) {
  const auto marked = [](std::string_view text, char named = 0) {
    return WithMnemonic(text, MnemonicOf(text, named));
  };
  EXPECT_EQ(marked("Help"), "&Help");
  EXPECT_EQ(marked("Number to Test"), "&Number to Test");
  EXPECT_EQ(marked("  'OVERDUE' Chart"), "  '&OVERDUE' Chart");
  EXPECT_EQ(marked("Go Forward", 'F'), "Go &Forward");
  // The text's own & is doubled, since Qt would otherwise take it as a mnemonic mark.
  EXPECT_EQ(marked("R&D"), "&R&&D");
  EXPECT_EQ(marked("123"), "123");
  // The mnemonic comes back in lower case, even when the named letter is a capital; 0 means the
  // text has no letter to mark.
  EXPECT_EQ(MnemonicOf("Go Back"), 'g');
  EXPECT_EQ(MnemonicOf("Data", 'D'), 'd');
  EXPECT_EQ(MnemonicOf(" 29  30"), 0);
}

}  // namespace
