// `drawlens render` drives a game's own "Number to Test" and "Draws to Test" menus
// and the bonus numbers of "Check My Numbers", and the state shows them.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include <string>
#include <vector>

#include "app/GameCatalogue.h"
#include "tests/cli/GamesFixture.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

Draw DrawOf(std::initializer_list<int> numbers, int bonus) {
  Draw draw = EmptyDraw(5, 1);
  int k = 0;
  for (int n : numbers) draw.numbers[k++] = static_cast<std::uint8_t>(n);
  draw.bonus[0] = static_cast<std::uint8_t>(bonus);
  return draw;
}

class RenderGameMenus : public GamesHome {
 protected:
  void SetUp() override {
    for (const auto& add : AddTestGames) Run(add);
    // Drawings 2..4 of five of 69 (Wed, Sat from Wednesday October 7, 2015).
    ASSERT_TRUE(SqliteDrawStore::Create(
                    (Folder() / "five-of-69.sqlite").string(),
                    HistoryFromArchive({DrawOf({1, 2, 3, 4, 5}, 7), DrawOf({1, 2, 3, 10, 20}, 7),
                                        DrawOf({1, 2, 30, 40, 50}, 8)},
                                       CalendarFor(TestGames()[3]), 2))
                    .store);
  }
  QJsonObject Render(std::vector<std::string> steps) {
    // The Game submenu lists the catalogue's games, then those added; five of 69 is the third.
    steps.insert(steps.begin(), "menu " + std::to_string(1950 + GameCatalogue().size() + 2));
    const fs::path state = home_ / "state.json";
    std::vector<std::string> args{"render", "--state", state.string()};
    for (const std::string& step : steps) args.insert(args.end(), {"--do", step});
    const ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QFile file(QString::fromStdString(state.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << run.err;
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  static QJsonObject Popup(const QJsonObject& window, const QString& text) {
    for (const auto& popup : window["menu"].toArray())
      if (popup.toObject()["text"].toString() == text) return popup.toObject();
    ADD_FAILURE() << "no popup " << text.toStdString();
    return {};
  }
  static QJsonObject Widget(const QJsonObject& state, const QString& name) {
    for (const auto& widget : state["dialog"].toObject()["widgets"].toArray())
      if (widget.toObject()["name"].toString() == name) return widget.toObject();
    ADD_FAILURE() << "no widget " << name.toStdString();
    return {};
  }
};

TEST_F(RenderGameMenus, TheSkippingTableOffersTheGamesNumbersAndItsHistorysFirstDate) {
  const QJsonObject state = Render({"button 1008", "menu 669"});
  EXPECT_EQ(state["TestedNumber"].toInt(), 69);
  const QJsonObject view = state["windows"].toArray().last().toObject();
  const QJsonArray rows = Popup(view, "Number to Test")["items"].toArray();
  ASSERT_EQ(rows.size(), 10);
  EXPECT_EQ(rows.last().toObject()["text"].toString(), " 64  65  66  67  68  69");
  EXPECT_EQ(rows.last().toObject()["items"].toArray().last().toObject()["command"].toInt(), 669);
  // October 7, 10 and 14 hold drawings 0..2.
  EXPECT_EQ(Popup(view, "Draws to Test")["items"].toArray().last().toObject()["text"].toString(),
            "Since October 14, 2015");
}

TEST_F(RenderGameMenus, CheckMyNumbersTakesTheBonusNumberBesideTheTicket) {
  const QJsonObject state = Render({"menu 2001", "type 1 2 3 4 6", "key Tab", "type 7"});
  EXPECT_EQ(state["dialog"].toObject()["focus"].toString(), "bonus1");
  EXPECT_EQ(Widget(state, "bonus1")["text"].toString(), "7");
  EXPECT_EQ(Widget(state, "ticket1")["status"].toString(), "complete");
  // The first drawing held 1, 2, 3, 4 and the bonus 7.
  bool found = false;
  for (const auto& row : Widget(state, "bonusTiers")["rows"].toArray()) {
    const QJsonArray cells = row.toArray();
    if (cells[0].toString() != "4 of 5 + 1 bonus") continue;
    found = true;
    EXPECT_EQ(cells[1].toString(), "1 in 913,129");
    EXPECT_EQ(cells.last().toString(), "1");
  }
  EXPECT_TRUE(found);
}

}  // namespace
