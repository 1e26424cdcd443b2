/*
 * Shared ground for the tests of the pattern and random number views. A Session starts the program
 * on a given history and tested number, opens a view through its main-window button and hands it
 * back as its own type. Tests then change the state or dispatch messages, and compare the view's
 * backing image with another one through Differences or pick recorded texts by colour. The Session
 * owns the whole environment, so references taken from it end with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "app/AnalyzerWindow.h"
#include "history/DrawHistory.h"
#include "store/EmbeddedHistory.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TestDraws.h"
#include "window/Application.h"
#include "window/Geometry.h"

namespace pattern_views {

// The program at start-up on a chosen history; a view is opened by its main-window button.
class Session {
 public:
  // The state is filled in before any view opens, because opening also paints. The random set is
  // deliberately out of order, so that sorting it leaves a change to test for.
  explicit Session(const DrawHistory& history = EmbeddedHistory(), int testedNumber = 1) {
    env_.state.History = history;
    env_.state.TestedNumber = static_cast<std::int16_t>(testedNumber);
    env_.state.RandomSet = {27, 3, 15, 30, 8};
  }

  GuiTestEnvironment& Env() { return env_; }
  AppState& State() { return env_.state; }
  Application& App() { return env_.app; }
  Window& Main() { return env_.Main(); }

  template <typename View>
  View& Open(int button) {
    EXPECT_TRUE(env_.Click(button));
    // The cast proves that the button opened the expected kind of view, not just some window.
    auto* view = dynamic_cast<View*>(&env_.Top());
    EXPECT_NE(view, nullptr);
    return *view;
  }

 private:
  GuiTestEnvironment env_;
};

// Empty when both images are the same, else how many pixels differ and where.
inline std::string Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "images of different sizes";
  int differing = 0;
  // The bounds start inside out, so the first differing pixel sets all four of them.
  int left = a.width(), top = a.height(), right = -1, bottom = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++differing;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ within (" + std::to_string(left) + "," +
         std::to_string(top) + ")-(" + std::to_string(right) + "," + std::to_string(bottom) + ")";
}

// The texts drawn in one colour, in drawing order.
inline std::vector<TextRecord> TextsIn(const Window& window, Color color) {
  std::vector<TextRecord> found;
  for (const TextRecord& t : window.Texts())
    if (t.color == color) found.push_back(t);
  return found;
}

}  // namespace pattern_views
