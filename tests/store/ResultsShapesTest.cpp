#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "store/ResultsReader.h"
#include "tests/support/TestGames.h"

namespace {

// The shapes people keep their results in, each a small file of two Little Lotto drawings:
// Friday 1997-02-21 (7 14 17 25 26) and Monday 1997-02-24 (5 10 18 19 29).
struct Kept {
  const char* name;
  std::string text;
};

const std::vector<Kept> KeptShapes{
    {"a spreadsheet export ending in rows of empty cells",
     "Draw Date,N1,N2,N3,N4,N5\n02/21/1997,7,14,17,25,26\n02/24/1997,5,10,18,19,29\n,,,,,\n"
     ",,,,,\n"},
    {"empty cells between rows, semicolons and quotes",
     "date;numbers\n1997-02-21;7 14 17 25 26\n;\n\"\";\"\"\n1997-02-24;5 10 18 19 29\n"},
    {"a JSON object wrapping its drawings, camel case keys",
     "{\"game\": \"Little Lotto\", \"updated\": {\"at\": [1, 2]}, \"draws\": [\n"
     "{\"drawDate\": \"1997-02-21\", \"numbers\": [7, 14, 17, 25, 26]},\n"
     "{\"drawDate\": \"1997-02-24\", \"numbers\": [5, 10, 18, 19, 29]}]}\n"},
    {"a JSON object under another key, winningNumbers as text",
     "{\"results\": [{\"drawingDate\": \"02/21/1997\", \"winningNumbers\": \"07-14-17-25-26\"},"
     "{\"drawingDate\": \"02/24/1997\", \"winningNumbers\": \"05-10-18-19-29\"}], \"count\": 2}"},
    {"typed notes, a weekday, a slashed date and a colon",
     "Fri 2/21/97:  7 14 17 25 26\nMon 2/24/97:  5 10 18 19 29\n"},
    {"a weekday with a comma before an ISO date",
     "Fri, 1997-02-21 7 14 17 25 26\nMon, 1997-02-24 5 10 18 19 29\n"},
    {"a dash between the date and the numbers",
     "2/21/97 - 7 14 17 25 26\n2/24/97 - 5 10 18 19 29\n"},
    {"a colon standing alone", "1997-02-21 : 7 14 17 25 26\n1997-02-24 : 5 10 18 19 29\n"},
    {"blanks between the numbers after a comma",
     "1997-02-21, 7 14 17 25 26\n1997-02-24, 5  10  18  19  29\n"},
    {"a last line without a newline, its number as long as the others",
     "1997-02-21,7,14,17,25,26\n1997-02-24,5,10,18,19,29"},
    {"a last line without a newline in drawn order, its last number shorter, nothing padded",
     "1997-02-21,7,14,17,25,26\n1997-02-24,10,18,19,29,5"},
};

TEST(ResultsShapes, ReadsTheShapesPeopleKeep) {
  const int first = LittleLottoCalendar()->LookUp({1997, 2, 21}, 0, 10000).index;
  for (const Kept& shape : KeptShapes) {
    SCOPED_TRACE(shape.name);
    const ResultsRead read = ReadResults(shape.text, "r");
    ASSERT_TRUE(read.Ok()) << ProblemsText(read);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].index, first);
    EXPECT_EQ(read.rows[1].index, first + 1);
    EXPECT_EQ(NumbersText(read.rows[0].draw), "7, 14, 17, 25, 26");
    EXPECT_EQ(NumbersText(read.rows[1].draw), "5, 10, 18, 19, 29");
  }
}

struct Refused {
  const char* name;
  std::string text;
  std::string problem;  // the first, whole
};

TEST(ResultsShapes, RefusesWhatAPersonWouldRefuseNamingTheLine) {
  const std::vector<Refused> cases{
      {"a date written day first",
       "date,n1,n2,n3,n4,n5\n1997-02-26,1,2,3,4,5\n28/02/1997,1,2,3,4,5\n",
       "r:3: the date \"28/02/1997\" is no day of the calendar: slashed dates are read month "
       "first (MM/DD/YYYY) and there is no month 28; is the file written day first?"},
      {"an xlsx file", std::string("PK\x03\x04\x14\0\0\0", 8) + "[Content_Types].xml",
       "r:1: a spreadsheet's own file (a zip file, as .xlsx and .ods files are), not text; save "
       "it from the spreadsheet as CSV and read that file"},
      {"an xls file", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10),
       "r:1: a spreadsheet's own file (an .xls file), not text; save it from the spreadsheet as "
       "CSV and read that file"},
      {"a JSON number with a leading zero",
       "[{\"date\": \"1997-02-26\",\n\"numbers\": [01, 2, 3, 4, 5]}]",
       "r:2: the JSON cannot be read: the number 01 has a leading zero, which JSON does not "
       "allow; expected it without the zero or in quotes (\"01\")"},
      {"a JSON object of two arrays of objects",
       "{\"a\": [{\"date\": \"1997-02-26\"}], \"b\": [{\"date\": \"1997-02-28\"}]}",
       "r:1: the JSON cannot be read: the member \"b\" is a second array of objects, expected "
       "one array of drawings"},
      {"a last line cut off inside its last number",
       "1997-02-21,07,14,17,25,26\n1997-02-24,05,10,18,19,2",
       "r:2: the last number \"2\" has fewer digits than the last number of every other row, and "
       "the file has no newline after it: is the last line cut off? Expected the whole line (or "
       "a newline after it, if it is whole)"},
      {"a negative number", "6/19/1995;-3 15 19 20 29\n",
       "r:1: number 1 is \"-3\", expected a whole number from 1 to 30"},
      {"a plus sign", "date,n1,n2,n3,n4,n5\n1997-02-26,1,2,3,4,+5\n",
       "r:2: number 5 is \"+5\", expected a whole number from 1 to 30"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsRead read = ReadResults(c.text, "r");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.problems[0], c.problem);
  }
}

// Every shape with "{N}" where its first number goes, so a sign can be put before it.
struct Template {
  const char* name;
  std::string text;
};

std::string Filled(std::string text, const std::string& number) {
  for (std::size_t at; (at = text.find("{N}")) != std::string::npos;) text.replace(at, 3, number);
  return text;
}

TEST(ResultsShapes, NoSignedNumberIsEverStoredInAnyShape) {
  const std::vector<Template> shapes{
      {"CSV with number columns", "date,n1,n2,n3,n4,n5\n1997-02-26,{N},12,15,23,28\n"},
      {"CSV with one numbers column", "Draw Date,Winning Numbers\n02/26/1997,{N} 12 15 23 28\n"},
      {"dashes in one field", "Draw Date;Winning Numbers\n02/26/1997;{N}-12-15-23-28\n"},
      {"a date and one field", "6/19/1995;{N} 15 19 20 29\n"},
      {"blanks without a header", "1997-02-26  {N}  12  15  23  28\n"},
      {"aligned columns", "DATE        N1 N2 N3 N4 N5\n1997-02-26  {N} 12 15 23 28\n"},
      {"typed notes", "Wed 2/26/97: {N} 12 15 23 28\n"},
      {"month, day, year", "2,24,1997,5,10,18,19,29\n2,26,1997,{N},12,15,23,28\n"},
      {"the numbers last", "1997-02-26,12,15,23,28,{N}\n"},
      {"JSON numbers", "[{\"date\": \"1997-02-26\", \"numbers\": [{N}, 12, 15, 23, 28]}]"},
      {"JSON text", "[{\"date\": \"1997-02-26\", \"numbers\": \"{N} 12 15 23 28\"}]"},
      {"JSON members",
       "[{\"date\": \"1997-02-26\", \"n1\": \"{N}\", \"n2\": 12, \"n3\": 15, \"n4\": 23, "
       "\"n5\": 28}]"},
      {"JSON object",
       "{\"draws\": [{\"drawDate\": \"1997-02-26\", \"numbers\": [{N}, 12, 15, 23, 28]}]}"},
  };
  for (const Template& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const ResultsRead plain = ReadResults(Filled(shape.text, "9"), "r");
    ASSERT_TRUE(plain.Ok()) << ProblemsText(plain);
    ASSERT_FALSE(plain.rows.empty());
    EXPECT_TRUE(plain.rows.back().draw.Contains(9));
    for (const std::string sign : {"-", "+"}) {
      const ResultsRead read = ReadResults(Filled(shape.text, sign + "9"), "r");
      EXPECT_FALSE(read.Ok()) << sign;
      for (const ResultsRow& row : read.rows) EXPECT_FALSE(row.draw.Contains(9)) << sign;
      ASSERT_FALSE(read.problems.empty());
      EXPECT_TRUE(read.problems[0].starts_with("r:")) << read.problems[0];
    }
  }
}

TEST(ResultsShapes, NoSignedNumberIsStoredForAnyGameNorAsItsBonus) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    const DrawHistory history = TestHistoryOf(game, 1, 3, 9);
    const GameCalendar& calendar = CalendarOf(history);
    const Draw& draw = history.DrawArchive.front();
    std::string numbers;
    for (auto n : draw.Numbers()) numbers += " " + std::to_string(n);
    for (auto b : draw.Bonus()) numbers += " " + std::to_string(b);
    const std::string date = IsoDate(calendar.DateOf(history.Origin));
    const std::string drawing = calendar.DrawingName(history.Origin);
    const std::string row = date + (drawing.empty() ? "" : "," + drawing) + ",";
    const ResultsRead plain = ReadResults(row + numbers.substr(1) + "\n", "r", calendar);
    ASSERT_TRUE(plain.Ok()) << ProblemsText(plain);
    // A sign before the first number and before the last (the bonus, for a game with one).
    for (const std::size_t at : {std::size_t{1}, numbers.rfind(' ') + 1}) {
      std::string signed_ = numbers;
      signed_.insert(at, "-");
      const ResultsRead read = ReadResults(row + signed_.substr(1) + "\n", "r", calendar);
      EXPECT_TRUE(read.rows.empty()) << signed_;
      ASSERT_FALSE(read.problems.empty());
      EXPECT_NE(read.problems[0].find(" is \"-"), std::string::npos) << read.problems[0];
    }
  }
}

}  // namespace
