#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/Conjunctions.h"
#include "analysis/OverdueRating.h"
#include "history/Game.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestGames.h"
#include "window/Geometry.h"
#include "window/SystemFont.h"
#include "window/TextRecord.h"

namespace game_layouts {

inline constexpr int OpenFrequency = 1000;
inline constexpr int OpenRegression = 1001;
inline constexpr int OpenConjunction = 1002;
inline constexpr int OpenOverdue = 1003;
inline constexpr int OpenRandom = 1009;

// Where the charts draw: inside the frame and above the buttons.
inline constexpr Rect ChartSurface{3, 3, 637, 394};

// "six-of-49" as "SixOf49", for test names.
inline std::string CaseNameOf(const Game& game) {
  std::string name;
  bool upper = true;
  for (const char c : game.id) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

// A game and a history of it, long enough for every window or shorter than most.
struct GameCase : NamedCase {
  Game game;
  int draws = 0;
};

// The short histories start in the middle of the schedule.
inline DrawHistory HistoryOf(const GameCase& c) {
  return TestHistoryOf(c.game, c.draws, c.draws < RecentRows ? 101 : 0);
}

// Every game of the table with a history of 250 draws and one of 30.
inline std::vector<GameCase> EveryGameAndHistory() {
  std::vector<GameCase> cases;
  for (const Game& game : TestGames())
    for (const int draws : {250, 30})
      cases.push_back(
          GameCase{{CaseNameOf(game) + "_" + std::to_string(draws) + "Draws"}, game, draws});
  return cases;
}

inline std::vector<GameCase> EveryGame() {
  std::vector<GameCase> cases;
  for (const Game& game : TestGames()) cases.push_back(GameCase{{CaseNameOf(game)}, game, 250});
  return cases;
}

// Until the conjunction counts and the overdue scores reach N, a view of them
// can only be painted for a game whose numbers they hold.
inline bool AnalysisHoldsTheGame(int button, const Game& game) {
  if (button == OpenConjunction)
    return std::tuple_size_v<ConjunctionCountTable> > static_cast<std::size_t>(game.of);
  if (button == OpenOverdue)
    return std::tuple_size_v<decltype(OverdueRating::OverdueScores)> >
           static_cast<std::size_t>(game.of);
  return true;
}

// Where a text's glyphs show, in client pixels; empty for blanks.
inline Rect InkOf(const TextRecord& text) {
  const Rect ink = SystemFont::Glyphs(text.text, 1).inkBounds;
  if (ink.IsEmpty()) return ink;
  return Rect{text.x + ink.left, text.y + ink.top, text.x + ink.right, text.y + ink.bottom};
}

// The opaque cell a text fills.
inline Rect CellOf(const TextRecord& text) {
  return Rect{text.x, text.y, text.x + SystemFont::TextWidth(std::string_view(text.text)),
              text.y + SystemFont::Height()};
}

// Every text inside the chart, none of its glyphs touching another's, and none
// cut by the cell of a text drawn after it: the rows of figures, 15 pixels
// apart, let a row's cells take only the lowest pixels of brackets above them.
inline void ExpectTextsLegible(const std::vector<TextRecord>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TextRecord& a = texts[i];
    const Rect cell = CellOf(a);
    EXPECT_EQ(cell.Intersected(ChartSurface), cell)
        << "'" << a.text << "' at (" << a.x << "," << a.y << ") reaches out of the chart";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const TextRecord& b = texts[j];
      EXPECT_TRUE(InkOf(a).Intersected(InkOf(b)).IsEmpty())
          << "'" << a.text << "' at (" << a.x << "," << a.y << ") and '" << b.text << "' at ("
          << b.x << "," << b.y << ") overlap";
      const Rect cut = InkOf(a).Intersected(CellOf(b));
      EXPECT_TRUE(cut.IsEmpty() || cut.top >= InkOf(a).bottom - 1)
          << "'" << b.text << "' at (" << b.x << "," << b.y << ") covers part of '" << a.text
          << "' at (" << a.x << "," << a.y << ")";
    }
  }
}

}  // namespace game_layouts
