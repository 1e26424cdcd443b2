#include "store/HistoryFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "tests/support/ScratchDir.h"

namespace {

// Dates of the first drawings, worked out by hand from the Monday, Wednesday,
// Friday schedule that starts on Friday October 28, 1994.
const char* const FirstDates[] = {"1994-10-28", "1994-10-31", "1994-11-02", "1994-11-04",
                                  "1994-11-07", "1994-11-09", "1994-11-11"};

// The lines of a valid CSV of `count` draws, header first; draw b is on line b + 2.
std::vector<std::string> ValidLines(int count) {
  std::vector<std::string> lines{"date,n1,n2,n3,n4,n5"};
  for (int b = 0; b < count; ++b) {
    const int first = b % 26 + 1;
    lines.push_back(IsoDateOfDraw(b) + "," + std::to_string(first) + "," +
                    std::to_string(first + 1) + "," + std::to_string(first + 2) + "," +
                    std::to_string(first + 3) + "," + std::to_string(first + 4));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

TEST(HistoryFile, IsoDatesOfDraws) {
  for (int b = 0; b < 7; ++b) EXPECT_EQ(IsoDateOfDraw(b), FirstDates[b]);
  EXPECT_EQ(IsoDateOfDraw(181), "1995-12-27");
  EXPECT_EQ(IsoDateOfDraw(2082), "2008-02-29");
  EXPECT_EQ(IsoDateOfDraw(MaximumDrawCount - 1), "2099-12-30");
}

TEST(HistoryFile, ParsesAValidFileIntoACompleteHistory) {
  const HistoryLoad load = ParseHistoryCsv(Joined(ValidLines(364)), "h.csv");
  ASSERT_TRUE(load.history.has_value()) << load.error;
  const DrawHistory& history = *load.history;
  EXPECT_EQ(history.DrawCount, 364);
  EXPECT_EQ(history.LastSlot, 164);
  EXPECT_EQ(history.WrapCount, 1);
  EXPECT_EQ(history.DrawArchive[3], (Draw{{4, 5, 6, 7, 8}}));
  EXPECT_EQ(history.RecentDraws[200], history.DrawArchive[363]);
  EXPECT_EQ(CheckInvariant(history), std::nullopt);
}

TEST(HistoryFile, AcceptsTheFormsSpreadsheetsAndEditorsWrite) {
  auto lines = ValidLines(200);
  lines[1] = "1994-10-28,26,6,24,9,19";  // any order
  lines[2] = "1994-10-31, 2 ,12,15 ,23,26";
  const std::vector<std::pair<const char*, std::string>> cases{
      {"CRLF line ends", Joined(lines, "\r\n")},
      {"no final newline", Joined(lines).substr(0, Joined(lines).size() - 1)},
      {"comments before the header", "# sample data\n#\n" + Joined(lines)},
      {"blank lines at the end", Joined(lines) + "\n\r\n"},
      {"byte order mark", "\xEF\xBB\xBF" + Joined(lines)},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const HistoryLoad load = ParseHistoryCsv(text, "h.csv");
    ASSERT_TRUE(load.history.has_value()) << load.error;
    EXPECT_EQ(load.history->DrawCount, 200);
    EXPECT_EQ(load.history->DrawArchive[0], (Draw{{6, 9, 19, 24, 26}}));
    EXPECT_EQ(load.history->DrawArchive[1], (Draw{{2, 12, 15, 23, 26}}));
  }
}

struct BadFile {
  const char* name;
  std::function<void(std::vector<std::string>&)> spoil;
  const char* expected;  // the whole message, file and line included
};

TEST(HistoryFile, RejectsEveryFaultWithFileLineAndExpectation) {
  const std::vector<BadFile> cases{
      {"not a drawing day", [](auto& l) { l[17] = "1994-12-06,1,2,3,4,5"; },
       "h.csv:18: the date is 1994-12-06, expected 1994-12-05 (draw 16 of the calendar); is a "
       "drawing missing or doubled?"},
      {"doubled drawing", [](auto& l) { l.insert(l.begin() + 5, l[4]); },
       "h.csv:6: the date is 1994-11-04, expected 1994-11-07 (draw 4 of the calendar); is the "
       "drawing of 1994-11-04 doubled?"},
      {"missing drawing", [](auto& l) { l.erase(l.begin() + 4); },
       "h.csv:5: the date is 1994-11-07, expected 1994-11-04 (draw 3 of the calendar); is the "
       "drawing of 1994-11-04 missing?"},
      {"three missing drawings", [](auto& l) { l.erase(l.begin() + 2, l.begin() + 5); },
       "h.csv:3: the date is 1994-11-07, expected 1994-10-31 (draw 1 of the calendar); are 3 "
       "drawings missing from 1994-10-31 on?"},
      {"date of another form", [](auto& l) { l[1] = "10/28/1994,1,2,3,4,5"; },
       "h.csv:2: the date \"10/28/1994\" is not of the form YYYY-MM-DD, expected 1994-10-28 (draw "
       "0 of the calendar)"},
      {"number 0", [](auto& l) { l[3] = "1994-11-02,0,2,3,4,5"; },
       "h.csv:4: number 1 is 0, expected a whole number from 1 to 30"},
      {"number 31", [](auto& l) { l[3] = "1994-11-02,1,2,3,4,31"; },
       "h.csv:4: number 5 is 31, expected a whole number from 1 to 30"},
      {"letters", [](auto& l) { l[3] = "1994-11-02,1,2,x7,4,5"; },
       "h.csv:4: number 3 is \"x7\", expected a whole number from 1 to 30"},
      {"fraction", [](auto& l) { l[3] = "1994-11-02,1,2,3,4.5,6"; },
       "h.csv:4: number 4 is \"4.5\", expected a whole number from 1 to 30"},
      {"negative", [](auto& l) { l[3] = "1994-11-02,1,-2,3,4,6"; },
       "h.csv:4: number 2 is \"-2\", expected a whole number from 1 to 30"},
      {"empty field", [](auto& l) { l[3] = "1994-11-02,1,2,,4,6"; },
       "h.csv:4: number 3 is \"\", expected a whole number from 1 to 30"},
      {"repeated number", [](auto& l) { l[3] = "1994-11-02,9,2,3,9,6"; },
       "h.csv:4: the number 9 appears more than once, expected five different numbers"},
      {"too few fields", [](auto& l) { l[3] = "1994-11-02,1,2,3,4"; },
       "h.csv:4: 5 fields, expected 6: date,n1,n2,n3,n4,n5"},
      {"too many fields", [](auto& l) { l[3] = "1994-11-02,1,2,3,4,5,6"; },
       "h.csv:4: 7 fields, expected 6: date,n1,n2,n3,n4,n5"},
      {"blank line inside", [](auto& l) { l.insert(l.begin() + 3, ""); },
       "h.csv:4: the line is empty, expected the draw of 1994-11-02 as date,n1,n2,n3,n4,n5"},
      {"comment after the header", [](auto& l) { l.insert(l.begin() + 1, "# note"); },
       "h.csv:2: a comment line among the draws, expected the draw of 1994-10-28 (comments may "
       "only come before the header line)"},
      {"one field", [](auto& l) { l[2] = "1994-10-31"; },
       "h.csv:3: 1 field, expected 6: date,n1,n2,n3,n4,n5"},
      {"no draws", [](auto& l) { l.resize(1); },
       "h.csv:1: the history holds no draws, expected at least one"},
      {"bad header", [](auto& l) { l[0] = "date;n1;n2;n3;n4;n5"; },
       "h.csv:1: the header line is \"date;n1;n2;n3;n4;n5\", expected \"date,n1,n2,n3,n4,n5\""},
      {"header missing", [](auto& l) { l.erase(l.begin()); },
       "h.csv:1: the header line is \"1994-10-28,1,2,3,4,5\", expected \"date,n1,n2,n3,n4,n5\""},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = ValidLines(200);
    c.spoil(lines);
    const HistoryLoad load = ParseHistoryCsv(Joined(lines), "h.csv");
    EXPECT_FALSE(load.history.has_value());
    EXPECT_EQ(load.error, c.expected);
  }
}

TEST(HistoryFile, RejectsFilesWithoutAHeader) {
  EXPECT_EQ(ParseHistoryCsv("", "e.csv").error,
            "e.csv:1: the file is empty, expected the header line \"date,n1,n2,n3,n4,n5\"");
  EXPECT_EQ(ParseHistoryCsv("# one\n# two\n", "c.csv").error,
            "c.csv:2: the file holds only comments, expected the header line "
            "\"date,n1,n2,n3,n4,n5\"");
  EXPECT_EQ(ParseHistoryCsv("date,n1,n2,n3,n4,n5\n", "h.csv").error,
            "h.csv:1: the history holds no draws, expected at least one");
}

TEST(HistoryFile, TheLongestCalendarHistoryLoadsAndOneMoreDrawIsRejected) {
  auto lines = ValidLines(MaximumDrawCount);
  const HistoryLoad longest = ParseHistoryCsv(Joined(lines) + "\n", "long.csv");
  ASSERT_TRUE(longest.history.has_value()) << longest.error;
  EXPECT_EQ(longest.history->DrawCount, MaximumDrawCount);

  lines.push_back("2100-01-01,1,2,3,4,5");
  const HistoryLoad tooLong = ParseHistoryCsv(Joined(lines), "long.csv");
  EXPECT_FALSE(tooLong.history.has_value());
  EXPECT_EQ(tooLong.error,
            "long.csv:16440: a draw after draw 16437 of 2099-12-30, expected at most 16438 draws "
            "(the calendar's last drawing is on 2099-12-30)");
}

TEST(HistoryFile, WriteThenParseGivesTheSameHistory) {
  const DrawHistory& embedded = EmbeddedHistory();
  const std::string text = WriteHistoryCsv(embedded);
  EXPECT_EQ(text.substr(0, 44), "date,n1,n2,n3,n4,n5\n1994-10-28,6,9,19,24,26\n");
  const HistoryLoad load = ParseHistoryCsv(text, "export.csv");
  ASSERT_TRUE(load.history.has_value()) << load.error;
  EXPECT_EQ(load.history->DrawArchive, embedded.DrawArchive);
  EXPECT_EQ(load.history->DrawRing, embedded.DrawRing);
  EXPECT_EQ(load.history->RecentDraws, embedded.RecentDraws);
  EXPECT_EQ(load.history->LastSlot, embedded.LastSlot);
  EXPECT_EQ(load.history->WrapCount, embedded.WrapCount);
  EXPECT_EQ(WriteHistoryCsv(*load.history), text);
}

TEST(HistoryFile, LoadsFromDiskAndNamesAnUnreadableFile) {
  const ScratchDir dir;
  const std::string path = (dir / "history.csv").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << Joined(ValidLines(250));
  }
  const HistoryLoad load = LoadHistoryFile(path);
  ASSERT_TRUE(load.history.has_value()) << load.error;
  EXPECT_EQ(load.history->DrawCount, 250);
  std::remove(path.c_str());

  const HistoryLoad missing = LoadHistoryFile(path);
  EXPECT_FALSE(missing.history.has_value());
  EXPECT_EQ(missing.error.rfind(path + ": cannot be opened", 0), 0u) << missing.error;
}

}  // namespace
