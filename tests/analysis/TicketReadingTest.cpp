#include "analysis/TicketReading.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestDraws.h"

namespace {

using Status = TicketReading::Status;

struct Case {
  std::string text;
  Status status;
  std::string problem;
};

TEST(ReadTicket, SaysWhatIsWrongOrMissing) {
  const Case cases[] = {
      {"", Status::Empty, "no numbers yet"},
      {" ,  ", Status::Empty, "no numbers yet"},
      {"1 7", Status::Incomplete, "3 more numbers needed"},
      {"1,7,10,27", Status::Incomplete, "1 more number needed"},
      {"1,7,10,27,31", Status::Invalid, "31 is not one of 1..30"},
      {"0 1 2", Status::Invalid, "0 is not one of 1..30"},
      {"99999999999999", Status::Invalid, "99999999999999 is not one of 1..30"},
      {"1 7 7", Status::Invalid, "7 is there twice"},
      {"1 07 7", Status::Invalid, "7 is there twice"},
      {"1 x 3", Status::Invalid, "\"x\" is not a whole number"},
      {"1 -2", Status::Invalid, "\"-2\" is not a whole number"},
      {"-1-2", Status::Invalid, "\"-1\" is not a whole number"},
      {"1--2", Status::Invalid, "\"1--2\" is not a whole number"},
      {"1-2-", Status::Invalid, "\"2-\" is not a whole number"},
      {"1 - 2", Status::Invalid, "\"-\" is not a whole number"},
      {"2.5", Status::Invalid, "\"2.5\" is not a whole number"},
      {"1 2 3 4 5 6", Status::Invalid, "6 numbers, 1 too many"},
      {"1 2 3 4 5 6 8", Status::Invalid, "7 numbers, 2 too many"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const TicketReading reading = ReadTicket(c.text);
    EXPECT_EQ(reading.status, c.status);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_TRUE(reading.ticket.IsEmpty());
  }
}

TEST(ReadTicket, TakesCommasBlanksOrDashesInAnyOrderAndSortsTheNumbers) {
  for (const char* text : {"1,7,10,27,30", "30 27 10 7 1", " 10, 1 ,30;27\t7 ", "01,07,10,27,30",
                           "1-7-10-27-30", "30-27 10,7-1"}) {
    const TicketReading reading = ReadTicket(text);
    EXPECT_EQ(reading.status, Status::Complete) << text;
    EXPECT_EQ(reading.ticket, MakeDraw(1, 7, 10, 27, 30)) << text;
    EXPECT_EQ(reading.problem, "") << text;
  }
}

}  // namespace
