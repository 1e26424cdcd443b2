#include "window/HandlerTable.h"

#include <gtest/gtest.h>

namespace {
void A(Window&, const Message&) {}
void B(Window&, const Message&) {}
void C(Window&, const Message&) {}

constexpr HandlerRow BaseRows[] = {{ButtonMessage(1000), &A}, {CommandMessage(109), &A}};
constexpr HandlerTable Base{BaseRows};
constexpr HandlerRow DerivedRows[] = {{ButtonMessage(1000), &B}, {WmLButtonDown, &C}};
constexpr HandlerTable Derived{DerivedRows, &Base};
constexpr HandlerRow GrandRows[] = {{CommandMessage(109), &C}};
constexpr HandlerTable Grand{GrandRows, &Derived};

TEST(HandlerTable, MessageNumbersFollowTheWindowsScheme) {
  EXPECT_EQ(WmDestroy, 0x0002);
  EXPECT_EQ(WmLButtonDown, 0x0201);
  EXPECT_EQ(ButtonMessage(1013), 0x8000 + 1013);
  EXPECT_EQ(CommandMessage(11116), 0xA000 + 11116);
}

TEST(HandlerTable, DerivedTableReplacesAddsAndInheritsRows) {
  EXPECT_EQ(Base.Find(ButtonMessage(1000)), &A);
  EXPECT_EQ(Derived.Find(ButtonMessage(1000)), &B);  // replaced
  EXPECT_EQ(Derived.Find(WmLButtonDown), &C);        // added
  EXPECT_EQ(Derived.Find(CommandMessage(109)), &A);  // inherited
  EXPECT_EQ(Base.Find(WmLButtonDown), nullptr);      // the parent does not see the child's rows
  EXPECT_EQ(Grand.Find(CommandMessage(109)), &C);
  EXPECT_EQ(Grand.Find(ButtonMessage(1000)), &B);
  EXPECT_EQ(Grand.Find(WmDestroy), nullptr);
}

TEST(HandlerTable, ButtonAndCommandOfTheSameIdAreDifferentMessages) {
  EXPECT_EQ(Base.Find(CommandMessage(1000)), nullptr);
  EXPECT_EQ(Base.Find(ButtonMessage(109)), nullptr);
}

static_assert(Derived.Find(ButtonMessage(1000)) == &B, "lookup works at compile time");
}  // namespace
