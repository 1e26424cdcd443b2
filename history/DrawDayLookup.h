#pragma once

#include "history/CivilDate.h"

// What the draw calendar holds on a day.
struct DrawDay {
  enum class Kind {
    Drawing,           // index is the drawing of that day
    BeforeFirst,       // before Friday October 28, 1994
    NotADrawingDay,    // not a Monday, Wednesday or Friday
    ChristmasSkipped,  // a Christmas Day the calendar skips
    DaySkipped,        // another day the game's calendar skips
    AfterLast,         // after the calendar's last drawing
  };
  Kind kind = Kind::Drawing;
  int index = 0;
};

// The inverse of DateOfDraw for draw indexes 0..lastIndex.
DrawDay LookUpDrawDay(const CivilDate& date, int lastIndex);
