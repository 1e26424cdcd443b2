#include "store/ResultsReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"

namespace {

const char* const Months[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Two(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The embedded draw of `index` as a results file writes it.
struct Drawing {
  DrawDate date;
  Draw draw;
  std::string Numbers(const std::string& separator, bool zeros = false) const {
    std::string text;
    for (std::size_t k = 0; k < 5; ++k)
      text +=
          (k ? separator : "") + (zeros ? Two(draw.numbers[k]) : std::to_string(draw.numbers[k]));
    return text;
  }
  std::string Iso() const { return IsoDateOfDraw(index); }
  int index;
};

std::vector<Drawing> Embedded() {
  std::vector<Drawing> drawings;
  const DrawHistory& history = EmbeddedHistory();
  for (int b = 0; b < history.DrawCount; ++b)
    drawings.push_back({DateOfDraw(b), history.DrawArchive[static_cast<std::size_t>(b)], b});
  return drawings;
}

using Row = std::function<std::string(const Drawing&)>;

// A file: lines before the rows, the rows in an order, each written by `row`.
std::string File(const std::string& head, const Row& row, bool newestFirst = false,
                 const std::string& end = "\n") {
  std::vector<Drawing> drawings = Embedded();
  if (newestFirst) std::reverse(drawings.begin(), drawings.end());
  std::string text = head;
  for (const Drawing& d : drawings) text += row(d) + end;
  return text;
}

// The data lines of resources/history.csv: what every accepted shape must give back.
std::string EmbeddedDataLines() {
  std::ifstream in(std::string(DRAWLENS_SOURCE_DIR) + "/resources/history.csv", std::ios::binary);
  std::string line, lines;
  while (std::getline(in, line))
    if (!line.starts_with('#')) lines += line + "\n";
  return lines;
}

struct Shape {
  const char* name;
  std::function<std::string()> text;
};

TEST(ResultsReader, EveryAcceptedShapeOfTheEmbeddedHistoryGivesBackItsDataLines) {
  const std::vector<Shape> shapes{
      {"Drawlens's own file", [] { return WriteHistoryCsv(EmbeddedHistory()); }},
      {"semicolons, title, M/D/YYYY, one numbers column, newest first, CRLF",
       [] {
         return File(
             "Illinois Little Lotto\r\n\r\nDraw Date;Winning Numbers;Jackpot\r\n",
             [](const Drawing& d) {
               return std::to_string(d.date.month) + "/" + std::to_string(d.date.day) + "/" +
                      std::to_string(d.date.year) + ";" + d.Numbers("-", true) + ";$100,000";
             },
             true, "\r\n");
       }},
      {"tabs, byte order mark, draw number, DD-Mon-YYYY, ball 1..5, empty trailing field",
       [] {
         return File("\xEF\xBB\xBF\"Draw #\"\tdraw_date\tBall 1\tBall 2\tBall 3\tBall 4\tBall 5\n",
                     [](const Drawing& d) {
                       return std::to_string(d.index + 1) + "\t" + Two(d.date.day) + "-" +
                              Months[d.date.month] + "-" + std::to_string(d.date.year) + "\t" +
                              d.Numbers("\t") + "\t";
                     });
       }},
      {"pipes, quoted fields, YYYY/MM/DD, number_1..5 in another order",
       [] {
         return File("DRAWING DATE|NUMBER_5|Number_4|number_3|number_2|number_1|Winners\n",
                     [](const Drawing& d) {
                       std::string numbers;
                       for (int k = 4; k >= 0; --k)
                         numbers += "|\"" +
                                    std::to_string(d.draw.numbers[static_cast<std::size_t>(k)]) +
                                    "\"";
                       return "\"" + std::to_string(d.date.year) + "/" + Two(d.date.month) + "/" +
                              Two(d.date.day) + "\"" + numbers + "|0";
                     });
       }},
      {"aligned columns, rule line, Weekday, Month D, YYYY",
       [] {
         return File(
             "DRAW DATE                        WINNING NUMBERS\n"
             "-------------------------------  ---------------\n",
             [](const Drawing& d) {
               std::string date = std::string(d.date.weekday) + ", " +
                                  std::string(MonthName(d.date.month)) + " " +
                                  std::to_string(d.date.day) + ", " + std::to_string(d.date.year);
               date.resize(33, ' ');
               std::string numbers;
               for (auto n : d.draw.Numbers()) numbers += (n < 10 ? "  " : " ") + std::to_string(n);
               return date + numbers;
             });
       }},
      {"aligned columns, Wed. Mon D, YYYY, num1..num5, comments and blank lines",
       [] {
         return File("# exported by hand\n  Date                 Num1 Num2 Num3 Num4 Num5\n\n",
                     [](const Drawing& d) {
                       std::string date = std::string(d.date.weekday.substr(0, 3)) + ". " +
                                          Months[d.date.month] + " " + Two(d.date.day) + ", " +
                                          std::to_string(d.date.year);
                       return "  " + date + "    " + d.Numbers("    ");
                     });
       }},
      {"no header, M/D/YY, leading zeros",
       [] {
         return File("", [](const Drawing& d) {
           return std::to_string(d.date.month) + "/" + std::to_string(d.date.day) + "/" +
                  Two(d.date.year % 100) + "," + d.Numbers(",", true);
         });
       }},
      {"no header, ISO timestamps, blanks",
       [] {
         return File(
             "", [](const Drawing& d) { return d.Iso() + "T00:00:00.000   " + d.Numbers(" "); });
       }},
      {"eight numbers after a game name",
       [] {
         return File("", [](const Drawing& d) {
           return "Little Lotto," + std::to_string(d.date.month) + "," +
                  std::to_string(d.date.day) + "," + std::to_string(d.date.year) + "," +
                  d.Numbers(",");
         });
       }},
      {"eight numbers without a name, blanks",
       [] {
         return File("Month Day Year N1 N2 N3 N4 N5 (a title, not a header)\n",
                     [](const Drawing& d) {
                       return std::to_string(d.date.month) + " " + std::to_string(d.date.day) +
                              " " + std::to_string(d.date.year) + " " + d.Numbers(" ");
                     });
       }},
      {"quoted Month DD, YYYY, winning number 1..5, rows shuffled, drawings given twice",
       [] {
         std::vector<Drawing> drawings = Embedded();
         drawings.push_back(drawings[17]);
         drawings.push_back(drawings[200]);
         std::shuffle(drawings.begin(), drawings.end(), std::mt19937(1994));
         std::string text =
             "Draw Date,Winning Number 1,Winning Number 2,Winning Number 3,Winning Number 4,"
             "Winning Number 5\n";
         for (const Drawing& d : drawings)
           text += "\"" + std::string(MonthName(d.date.month)) + " " + Two(d.date.day) + ", " +
                   std::to_string(d.date.year) + "\"," + d.Numbers(",") + "\n";
         return text;
       }},
      {"JSON, draw_date timestamps and numbers as text, newest first, other members",
       [] {
         std::string text = "[\n";
         std::vector<Drawing> drawings = Embedded();
         std::reverse(drawings.begin(), drawings.end());
         for (const Drawing& d : drawings)
           text += std::string(d.index == 363 ? "" : ",\n") + "  {\"draw_date\": \"" + d.Iso() +
                   "T00:00:00.000\", \"winning_numbers\": \"" + d.Numbers(" ", true) +
                   "\", \"multiplier\": null, \"where\": {\"a\": [1, [2]]}}";
         return text + "\n]\n";
       }},
      {"JSON, date and numbers as an array",
       [] {
         std::string text = "[";
         for (const Drawing& d : Embedded())
           text += std::string(d.index ? "," : "") + "{\"date\":\"" + d.Iso() + "\",\"numbers\":[" +
                   d.Numbers(",") + "]}";
         return text + "]";
       }},
      {"typed notes: a weekday, a slashed date, a colon or a dash, blanks, no final newline",
       [] {
         std::string text = File("", [](const Drawing& d) {
           return std::string(d.date.weekday.substr(0, 3)) + " " + std::to_string(d.date.month) +
                  "/" + std::to_string(d.date.day) + "/" + Two(d.date.year % 100) +
                  (d.index % 2 ? ":  " : " - ") + d.Numbers(" ");
         });
         text.pop_back();
         return text;
       }},
      {"a spreadsheet export with rows of empty cells",
       [] {
         return File("Draw Date,Winning Numbers\n,\n",
                     [](const Drawing& d) { return d.Iso() + "," + d.Numbers(" ") + "\n,"; });
       }},
      {"JSON, an object holding the drawings under another name, camel case",
       [] {
         std::string text = "{\"game\": \"Little Lotto\", \"draws\": [";
         for (const Drawing& d : Embedded())
           text += std::string(d.index ? "," : "") + "{\"drawDate\":\"" + d.Iso() +
                   "\",\"winningNumbers\":[" + d.Numbers(",") + "]}";
         return text + "], \"count\": 364}";
       }},
  };
  const std::string expected = EmbeddedDataLines();
  ASSERT_EQ(expected.substr(0, 44), "date,n1,n2,n3,n4,n5\n1994-10-28,6,9,19,24,26\n");
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const ResultsRead read = ReadResults(shape.text(), "results");
    ASSERT_TRUE(read.Ok()) << ProblemsText(read);
    const HistoryLoad load = HistoryFromResults(read, "results");
    ASSERT_TRUE(load.history) << load.error;
    EXPECT_EQ(WriteHistoryCsv(*load.history), expected);
  }
}

TEST(ResultsReader, ADrawingGivenTwiceWithTheSameNumbersCountsOnce) {
  const ResultsRead read = ReadResults(
      "date,n1,n2,n3,n4,n5\n1994-10-31,2,12,15,23,26\n1994-10-28,6,9,19,24,26\n"
      "1994-10-31,26,23,15,12,2\n",
      "r.csv");
  ASSERT_TRUE(read.Ok()) << ProblemsText(read);
  EXPECT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.drawingsRead, 3);
  EXPECT_EQ(read.repeats, 1);
  EXPECT_EQ(read.rows[0].line, 3);
  EXPECT_EQ(read.rows[1].index, 1);
}

struct Refusal {
  const char* name;
  std::string text;
  std::string problem;  // the first, whole
};

TEST(ResultsReader, RefusesWithTheFileTheLineWhatIsWrongAndWhatWasExpected) {
  const std::string header = "date,n1,n2,n3,n4,n5\n";
  const std::vector<Refusal> refusals{
      {"not a drawing day", header + "1997-02-27,1,2,3,4,5\n",
       "r:2: the date 1997-02-27 is a Thursday, expected a drawing day: drawings are held on "
       "Monday, Wednesday and Friday"},
      {"a Christmas Day the calendar skips", header + "12/25/1995,1,2,3,4,5\n",
       "r:2: the date 1995-12-25 is Christmas Day, and no drawing is held on Christmas Day; "
       "expected 1995-12-27, the next drawing"},
      {"before the first drawing", header + "1994-10-26,1,2,3,4,5\n",
       "r:2: the date 1994-10-26 is before the game's first drawing on 1994-10-28"},
      {"after the calendar", header + "2100-01-01,1,2,3,4,5\n",
       "r:2: the date 2100-01-01 is after 2099-12-30, the last drawing of the calendar"},
      {"no day of the calendar", header + "02/30/1997,1,2,3,4,5\n",
       "r:2: the date \"02/30/1997\" is no day of the calendar"},
      {"a wrong weekday", "Thu. Feb 26, 1997;1;2;3;4;5\n",
       "r:1: the date \"Thu. Feb 26, 1997\" names a Thursday, but February 26, 1997 is a "
       "Wednesday"},
      {"not a date", header + "1997-02-26,1,2,3,4,5\nsoon,1,2,3,4,5\n",
       "r:3: the date is \"soon\", expected a date such as 1997-02-26, 02/26/1997 or Feb 26, 1997"},
      {"number 31", header + "1997-02-26,1,2,3,4,31\n",
       "r:2: number 5 is \"31\", expected a whole number from 1 to 30"},
      {"letters", header + "1997-02-26,1,2,x7,4,5\n",
       "r:2: number 3 is \"x7\", expected a whole number from 1 to 30"},
      {"a number twice", header + "1997-02-26,9,2,3,9,6\n",
       "r:2: the number 9 appears more than once, expected five different numbers"},
      {"four numbers in one column", "Draw Date,Winning Numbers\n02/26/1997,1-7-10-27\n",
       "r:2: the numbers \"1-7-10-27\" hold 4 numbers, expected five"},
      {"fields missing", header + "1997-02-26,1,2,3\n",
       "r:2: 4 fields, expected 6 as the header row on line 1 names"},
      {"fields beyond the header", header + "1997-02-26,1,2,3,4,5,6\n",
       "r:2: 7 fields, but the header row on line 1 names 6"},
      {"a drawing twice with other numbers",
       header + "1997-02-26,1,2,3,4,5\n1997-02-26,1,2,3,4,6\n",
       "r:3: the drawing of 1997-02-26 is given twice with different numbers: 1, 2, 3, 4, 5 on "
       "line 2 and 1, 2, 3, 4, 6 on line 3"},
      {"a drawing left out, newest first", header + "1997-02-26,1,2,3,4,5\n1997-02-21,1,2,3,4,5\n",
       "r:2: the date is 1997-02-26, expected 1997-02-24 (draw 362 of the calendar) after "
       "1997-02-21 on line 3; is the drawing of 1997-02-24 missing?"},
      {"columns it cannot tell", "Day;Ball A;Ball B\n1;2;3\n",
       "r:1: cannot tell which columns hold the date and the numbers: the first line it could "
       "not read is \"Day;Ball A;Ball B\", with the columns \"Day\", \"Ball A\", \"Ball B\"; "
       "expected a header row with a date column (date, draw date, drawing date) and five number "
       "columns (n1..n5, number 1..5, ball 1..5, num1..num5, no1..no5, winning number 1..5) or "
       "one column holding all five (winning numbers, numbers, results), or rows that begin with "
       "a date"},
      {"empty", "", "r:1: the file is empty, expected the results of drawings"},
      {"only comments", "# a\n\n",
       "r:2: the file holds only comments and blank lines, expected the results of drawings"},
      {"a header and nothing else", header,
       "r:1: the header row is there, but no drawing follows it"},
      {"an unclosed quote", header + "\"1997-02-26,1,2,3,4,5\n",
       "r:2: a quote is opened and never closed"},
      {"a NUL byte", header + std::string("1997-02-26,1,2,3,4,5\0\n", 22),
       "r:2: a NUL byte, so this is no text file; expected results as text or JSON"},
      {"JSON object", "{\"draw_date\": \"1997-02-26\"}",
       "r:1: a JSON object, expected a JSON array of objects, one for each drawing"},
      {"JSON cut short", "[\n{\"draw_date\": \"1997-02-26\",\n \"winning_numbers\": \"1 2",
       "r:3: the JSON cannot be read: a string without its closing quote"},
      {"JSON nested too deeply", "[{\"x\": " + std::string(100, '[') + std::string(100, ']') + "}]",
       "r:1: the JSON cannot be read: the values are nested too deeply"},
      {"JSON without numbers", "[{\"draw_date\": \"1997-02-26\", \"n1\": 3}]",
       "r:1: the object has no numbers (a member winning_numbers or numbers)"},
      {"JSON bad escape", "[{\"draw_date\": \"1997-02-26\\q\"}]",
       "r:1: the JSON cannot be read: an unknown escape \\q in a string"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const ResultsRead read = ReadResults(refusal.text, "r");
    ASSERT_FALSE(read.Ok());
    ASSERT_FALSE(read.problems.empty());
    EXPECT_EQ(read.problems[0], refusal.problem);
  }
}

TEST(ResultsReader, ListsTheFirstTenProblemsAndHowManyMore) {
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (int b = 0; b < 25; ++b) text += IsoDateOfDraw(b) + ",1,2,3,4,99\n";
  const ResultsRead read = ReadResults(text, "r.csv");
  EXPECT_EQ(read.problemCount, 25);
  const std::string shown = ProblemsText(read);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 10);
  EXPECT_TRUE(shown.starts_with("r.csv:2: number 5 is \"99\"")) << shown;
  EXPECT_TRUE(shown.ends_with("\n... and 15 more problems.")) << shown;
}

// What any read promises, whatever the file held: problems that name the file,
// kept up to their bound, and drawings that keep the rules, once each, in
// order, and without a gap when nothing was wrong.
void ExpectConsistent(const ResultsRead& read) {
  EXPECT_EQ(read.problems.size(),
            std::min<std::size_t>(static_cast<std::size_t>(read.problemCount), KeptProblems));
  for (const std::string& problem : read.problems)
    EXPECT_TRUE(problem.starts_with("r:")) << problem;
  EXPECT_GE(read.drawingsRead, static_cast<int>(read.rows.size()));
  for (std::size_t k = 0; k < read.rows.size(); ++k) {
    EXPECT_TRUE(IsValidDraw(read.rows[k].draw)) << "row " << k;
    if (k > 0) {
      EXPECT_LT(read.rows[k - 1].index, read.rows[k].index);
    }
  }
  if (read.Ok() && !read.rows.empty()) {
    EXPECT_EQ(read.rows.back().index - read.rows.front().index + 1,
              static_cast<int>(read.rows.size()));
  }
}

TEST(ResultsReader, NeverFailsOnAnyPartOrGarbleOfAFile) {
  const std::vector<std::string> seeds{
      "Draw Date;Winning Numbers\n02/26/1997;\"1-7-10-27-30\"\r\n02/24/1997;8 14 18 21 28\n",
      "[{\"draw_date\":\"1997-02-26T00:00:00\",\"winning_numbers\":[1,7,10,27,30],"
      "\"x\":{\"y\":[\"\\u00e9\\ud83d\\ude00\"]}}]",
      "DATE        N1 N2 N3 N4 N5\n----  --\nWed. Feb 26, 1997  1 7 10 27 30\n"};
  std::mt19937 random(11);
  for (const std::string& seed : seeds) {
    for (std::size_t cut = 0; cut <= seed.size(); ++cut)
      ExpectConsistent(ReadResults(seed.substr(0, cut), "r"));
    for (int round = 0; round < 300; ++round) {
      std::string garbled = seed;
      for (int k = 0; k < 4; ++k)
        garbled[random() % garbled.size()] = static_cast<char>(random() % 256);
      ExpectConsistent(ReadResults(garbled, "r"));
    }
  }
}

TEST(ResultsReader, ReadsAFileWithinItsBound) {
  const std::string path = ::testing::TempDir() + "results_reader_test.txt";
  std::ofstream(path, std::ios::binary) << std::string(MaximumResultsBytes + 1, '#');
  const ResultsRead tooLarge = ReadResultsFile(path);
  ASSERT_EQ(tooLarge.problems.size(), 1u);
  EXPECT_EQ(tooLarge.problems[0], path +
                                      ": is larger than 32 MiB, far more than the results of "
                                      "every drawing take; expected a results file");
  std::remove(path.c_str());
  EXPECT_TRUE(ReadResultsFile(path).problems[0].starts_with(path + ": cannot be opened"));
}

}  // namespace
