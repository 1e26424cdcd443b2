// Random use of the whole program, offscreen: seeded streams of button presses,
// menu choices, clicks, keys and dialog answers through the real handler
// tables, with the shared state checked after every event. Only the data entry
// view may ever write the store (its "Save New Data and Exit", by mouse or key).
// DRAWLENS_MONKEY_SEED and DRAWLENS_MONKEY_EVENTS run other and longer streams.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataCommands.h"
#include "cli/DialogSteps.h"
#include "store/DrawStore.h"
#include "tests/support/FromEnvironment.h"
#include "tests/support/GuiTestSupport.h"
#include "window/UserPrompt.h"
#include "window/WindowFrame.h"

namespace {

constexpr int DataEntryView = 13;

// The titles of the views by ViewState, as the user sees them; the main window's
// says whether the history is the sample.
const char* const Titles[] = {"",
                              "Frequency Analyzer",
                              "Regression Analyzer",
                              "Conjunction Analyzer",
                              "'OVERDUE' Chart",
                              "Frequency Chart - Select Date",
                              "Patterns",
                              "Enter New or Change Old Data - Select Date",
                              "Archives - Trend Graph Select Date",
                              "Skipping Habit Table",
                              "Random Numbers Generator",
                              "Frequency Chart",
                              "Trend Graph",
                              "Enter New Data"};

// Records every save; every fifth fails, as a full disk would. The monkey
// never names a results file, so nothing may replace the history.
class WatchedStore : public DrawStore {
 public:
  std::optional<std::string> SaveDraw(int index, const Draw& draw) override {
    saves.push_back({index, draw});
    if (saves.size() % 5 == 0) return "The draw could not be saved to /watched: the disk is full.";
    return std::nullopt;
  }
  std::optional<std::string> ReplaceHistory(const DrawHistory&,
                                            const std::optional<ImportNote>&) override {
    ADD_FAILURE() << "the history was replaced without a results file";
    return "refused";
  }
  std::string Location() const override { return "/watched"; }

  struct Save {
    int index;
    Draw draw;
  };
  std::vector<Save> saves;
};

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) { Start(); }

  // One random event; returns what it was, for the trail of a failure.
  std::string Act() {
    if (env_->app.Top() == nullptr) {  // "Exit Program" ended the run: start again
      Start();
      return "start again";
    }
    inDataEntry_ = env_->state.ViewState == DataEntryView;
    saveIndex_ = env_->state.Selection.SelectedDraw;
    if (QDialog* tools = env_->app.OpenDialogWidget(); tools != nullptr && Pick(0, 9) < 7)
      return Key(*tools);
    if (env_->app.Dialog()) {
      env_->app.PressOk();
      env_->app.ProcessPaints();
      return "ok";
    }
    if (const std::optional<UserPrompt>& prompt = env_->app.PendingPrompt()) return Answer(*prompt);
    Window& top = env_->Top();
    const int roll = Pick(0, 99);
    if (roll < 40) return PressButton(top, "button");
    if (roll < 50)
      return PressButton(*env_->app.Stack()[Pick(0, Count(env_->app.Stack()) - 1)], "button below");
    if (roll < 70) return ChooseMenuItem(top);
    if (roll < 90) return Click(top);
    return Key(top);
  }

  // Every invariant of the shared state; the messages say which one broke.
  void Check(std::size_t savesBefore) const {
    const AppState& s = env_->state;
    const auto& stack = env_->app.Stack();
    if (stack.empty()) {
      EXPECT_TRUE(env_->app.QuitRequested()) << "every window closed, yet the program goes on";
      EXPECT_EQ(s.ViewState, 0) << "the program ended from a view";
      return;
    }
    ASSERT_GE(s.ViewState, 0);
    ASSERT_LE(s.ViewState, 13);
    const std::size_t depth = s.ViewState == 0 ? 1 : s.ViewState <= 10 ? 2 : 3;
    ASSERT_EQ(stack.size(), depth) << "ViewState " << s.ViewState;
    EXPECT_EQ(stack.back()->Title(), s.ViewState == 0 ? MainTitle(s.History) : Titles[s.ViewState]);
    EXPECT_GE(s.TestedNumber, 1);
    EXPECT_LE(s.TestedNumber, 30);
    EXPECT_GE(s.WindowChoice, 0);
    EXPECT_LE(s.WindowChoice, 6);
    const DrawHistory& h = s.History;
    EXPECT_EQ(CheckInvariant(h), std::nullopt);
    const DateSelection& d = s.Selection;
    if (s.ViewState == 7 || s.ViewState == 13) {
      EXPECT_GE(d.SelectedRow, 1);
      EXPECT_LE(d.SelectedRow, NextDrawRow);
      EXPECT_EQ(d.SelectedDraw, ArchiveIndexOfRow(h, d.SelectedRow));
    } else if (s.ViewState == 5 || s.ViewState == 8 || s.ViewState == 11 || s.ViewState == 12) {
      EXPECT_GE(d.SelectedDraw, 0);
      EXPECT_LT(d.SelectedDraw, h.DrawCount);
    }
    if (s.ViewState == DataEntryView) {
      for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(s.EntrySlots.numbers[k] == 0 ||
                    s.EntrySlots.numbers[k] < s.EntrySlots.numbers[k + 1])
            << k;
      EXPECT_LE(s.EntrySlots.numbers[4], 30);
    }
    for (const Window* window : stack) {
      const QImage& backing = window->Backing();
      const qreal ratio = backing.devicePixelRatio();
      EXPECT_EQ(backing.width() / ratio, 640) << window->Title();
      EXPECT_EQ(backing.height() / ratio, 440) << window->Title();
    }
    const std::size_t saves = store_.saves.size();
    if (!inDataEntry_) {
      ASSERT_EQ(saves, savesBefore) << "a store write outside the data entry view";
    } else if (saves != savesBefore) {
      ASSERT_EQ(saves, savesBefore + 1);
      const WatchedStore::Save& save = store_.saves.back();
      EXPECT_EQ(save.index, saveIndex_);
      EXPECT_TRUE(IsValidDraw(save.draw));
      if (saves % 5 != 0) {
        EXPECT_EQ(h.DrawArchive[static_cast<std::size_t>(save.index)], save.draw);
        EXPECT_EQ(s.ViewState, 7) << "a saved entry returns to the select-date view";
      } else {
        EXPECT_EQ(s.ViewState, DataEntryView) << "a failed save keeps the entry on screen";
      }
    }
  }

  std::size_t Saves() const { return store_.saves.size(); }

 private:
  void Start() {
    env_.reset();
    env_ = std::make_unique<GuiTestEnvironment>();
    env_->state.Store = &store_;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename C>
  static int Count(const C& c) {
    return static_cast<int>(std::size(c));
  }

  // What the press does, as the frame would deliver it, followed by its painting.
  void Deliver(Window& window, int id) {
    env_->app.SetFocus(&window);
    window.Dispatch(Message{ButtonMessage(id), {}});
    env_->app.ProcessPaints();
  }

  // A file dialog is cancelled, a question answered with any of its buttons or
  // Cancel, a message seen.
  std::string Answer(const UserPrompt& prompt) {
    using Kind = UserPrompt::Kind;
    PromptAnswer answer;
    if (prompt.kind == Kind::Question) answer.choice = Pick(-1, Count(prompt.choices) - 1);
    if (prompt.kind == Kind::Message || prompt.kind == Kind::Warning) answer.choice = 0;
    const std::string text =
        "answer " + std::to_string(answer.choice) + " to \"" + prompt.caption + "\"";
    env_->app.AnswerPrompt(answer);
    env_->app.ProcessPaints();
    return text;
  }

  // A key in a Tools dialog, where its focus is.
  std::string Key(QDialog& dialog) {
    static constexpr const char* Keys[] = {"Tab", "Shift+Tab", "Down", "Up", "Return", "Escape"};
    const char* key = Keys[Pick(0, 5)];
    const std::optional<std::string> failed = DialogSteps::Key(dialog, key);
    env_->app.ProcessPaints();
    return std::string("key ") + key + " in the dialog" + (failed ? " (" + *failed + ")" : "");
  }

  std::string PressButton(Window& window, const char* what) {
    const auto& buttons = window.Buttons();
    if (buttons.empty()) return std::string(what) + " (none)";
    const int id = buttons[static_cast<std::size_t>(Pick(0, Count(buttons) - 1))].id;
    // The press may close the window.
    const std::string text =
        std::string(what) + " " + std::to_string(id) + " of \"" + window.Title() + "\"";
    Deliver(window, id);
    return text;
  }

  std::string ChooseMenuItem(Window& top) {
    std::vector<int> commands;
    Collect(top.GetMenu().Popups(), commands);
    if (commands.empty()) return "menu (none)";
    const int command = commands[static_cast<std::size_t>(Pick(0, Count(commands) - 1))];
    // A greyed item does nothing, as with a mouse.
    if (!env_->Menu(command)) return "menu " + std::to_string(command) + " (greyed)";
    return "menu " + std::to_string(command);
  }

  static void Collect(const std::vector<MenuItem>& items, std::vector<int>& commands) {
    for (const MenuItem& item : items) {
      if (item.command != 0) commands.push_back(item.command);
      Collect(item.items, commands);
    }
  }

  std::string Click(Window& top) {
    const Point p{Pick(0, 639), Pick(0, 439)};
    const std::string text = "click " + std::to_string(p.x) + " " + std::to_string(p.y);
    for (const ButtonInfo& b : top.Buttons())
      if (Rect(b.x, b.y, b.x + b.width, b.y + b.height).Contains(p)) {
        const int id = b.id;  // the press may close the window and its buttons with it
        Deliver(top, id);
        return text + " (button " + std::to_string(id) + ")";
      }
    env_->MouseDown(p.x, p.y);
    return text;
  }

  // A key: through the window's own key handling, as the frame passes it on, or
  // sent through Qt to one of its buttons, which Space presses.
  std::string Key(Window& top) {
    static constexpr int WindowKeys[] = {
        Qt::Key_Escape, Qt::Key_F1,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Plus,
        Qt::Key_Minus,  Qt::Key_Left, Qt::Key_Right,  Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Home,   Qt::Key_End,  Qt::Key_Return, Qt::Key_Space,  Qt::Key_Tab,
        Qt::Key_0,      Qt::Key_1,    Qt::Key_2,      Qt::Key_3,      Qt::Key_5,
        Qt::Key_7,      Qt::Key_9};
    const int key = WindowKeys[Pick(0, Count(WindowKeys) - 1)];
    const auto& buttons = top.Buttons();
    if (buttons.empty() || Pick(0, 1) == 0) {
      top.PressKey(key);
      env_->app.ProcessPaints();
      return "key " + std::to_string(key);
    }
    const int id = buttons[static_cast<std::size_t>(Pick(0, Count(buttons) - 1))].id;
    QWidget* target = top.Frame()->Button(id);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    env_->app.ProcessPaints();
    return "key " + std::to_string(key) + " to button " + std::to_string(id);
  }

  std::mt19937 random_;
  WatchedStore store_;
  std::unique_ptr<GuiTestEnvironment> env_;
  bool inDataEntry_ = false;  // the event went to the data entry view, which alone may save
  int saveIndex_ = 0;
};

class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, RandomUseKeepsTheSharedStateWholeAndWritesOnlyThroughTheSave) {
  const auto seed = static_cast<unsigned>(FromEnvironment("DRAWLENS_MONKEY_SEED", GetParam()));
  const long events = FromEnvironment("DRAWLENS_MONKEY_EVENTS", 4000);
  SCOPED_TRACE("DRAWLENS_MONKEY_SEED=" + std::to_string(seed));
  Monkey monkey(seed);
  std::deque<std::string> trail;
  for (long n = 0; n < events && !HasFailure(); ++n) {
    const std::size_t saves = monkey.Saves();
    trail.push_back(std::to_string(n) + ": " + monkey.Act());
    if (trail.size() > 12) trail.pop_front();
    monkey.Check(saves);
  }
  if (HasFailure()) {
    std::ostringstream last;
    for (const std::string& event : trail) last << event << '\n';
    ADD_FAILURE() << "the last events:\n" << last.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
