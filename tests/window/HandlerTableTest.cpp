/*
 * Checks how a message finds its handler through a chain of tables. Each table has its own rows
 * and may point to a parent; Find prefers the table's own row and otherwise goes up the chain,
 * giving null when no table has the message. The tables are constants shared by all the tests, and
 * the last check runs the lookup at compile time.
 */
#include "window/HandlerTable.h"

#include <gtest/gtest.h>

#include <span>

namespace {
// The bodies are empty because the tests compare only the addresses and never call a handler.
void BaseClick(Window&, const Message&) {}
void BaseCommand(Window&, const Message&) {}
void DerivedClick(Window&, const Message&) {}
void DerivedPress(Window&, const Message&) {}
void GrandCommand(Window&, const Message&) {}

// Three generations of window types, as a view's type derives from the main window's.
constexpr HandlerRow BaseRows[] = {{ButtonMessage(1), &BaseClick},
                                   {CommandMessage(2), &BaseCommand}};
constexpr HandlerTable Base{BaseRows};
constexpr HandlerRow DerivedRows[] = {{ButtonMessage(1), &DerivedClick},
                                      {WmLButtonDown, &DerivedPress}};
// Replaces the button row of Base, adds a mouse row and leaves the command row to be found in the
// parent.
constexpr HandlerTable Derived{DerivedRows, &Base};
constexpr HandlerRow GrandRows[] = {{CommandMessage(2), &GrandCommand}};
// Has one row only, so a button click passes through here to Derived, which answers before Base is
// reached.
constexpr HandlerTable Grand{GrandRows, &Derived};
// A type that adds nothing of its own.
constexpr HandlerTable Plain{std::span<const HandlerRow>{}, &Base};

TEST(HandlerTable, ADerivedTableReplacesAddsToAndInheritsItsParentsRows) {
  struct Case {
    const char* what;
    const HandlerTable& table;
    int message;
    MessageHandler expected;
  };
  const Case cases[] = {
      {"own row", Base, ButtonMessage(1), &BaseClick},
      {"replaced", Derived, ButtonMessage(1), &DerivedClick},
      {"added", Derived, WmLButtonDown, &DerivedPress},
      {"inherited", Derived, CommandMessage(2), &BaseCommand},
      {"replaced two levels up", Grand, CommandMessage(2), &GrandCommand},
      {"inherited through a parent that replaced it", Grand, ButtonMessage(1), &DerivedClick},
      {"inherited through a parent that added it", Grand, WmLButtonDown, &DerivedPress},
      {"no rows of its own", Plain, CommandMessage(2), &BaseCommand},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table.Find(c.message), c.expected) << c.what;
}

TEST(HandlerTable, AMessageNoTableOfTheLineHandlesFindsNothing) {
  EXPECT_EQ(Base.Find(WmLButtonDown), nullptr);  // a parent never sees its children's rows
  EXPECT_EQ(Grand.Find(WmDestroy), nullptr);
  EXPECT_EQ(Grand.Find(ButtonMessage(3)), nullptr);
  EXPECT_EQ(HandlerTable(std::span<const HandlerRow>{}).Find(ButtonMessage(1)), nullptr);
}

TEST(HandlerTable, AClickAndAMenuCommandOfOneIdAreDifferentMessages) {
  // Base has a button row for 1 and a command row for 2, so asking with the kinds swapped must
  // find neither.
  EXPECT_EQ(Base.Find(CommandMessage(1)), nullptr);
  EXPECT_EQ(Base.Find(ButtonMessage(2)), nullptr);
}

static_assert(Derived.Find(ButtonMessage(1)) == &DerivedClick, "lookup works at compile time");
}  // namespace
