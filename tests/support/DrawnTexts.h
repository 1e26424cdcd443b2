#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "window/DeviceContext.h"
#include "window/Window.h"

// The texts drawn with their top-left corner at (x, y), in drawing order.
inline std::vector<TextRecord> TextsAt(const std::vector<TextRecord>& texts, int x, int y) {
  std::vector<TextRecord> found;
  for (const TextRecord& t : texts)
    if (t.x == x && t.y == y) found.push_back(t);
  return found;
}
inline std::vector<TextRecord> TextsAt(const Window& window, int x, int y) {
  return TextsAt(window.Texts(), x, y);
}

inline int CountTextsAt(const Window& window, int x, int y) {
  return static_cast<int>(TextsAt(window, x, y).size());
}

// The one text drawn at (x, y); fails the test when there is not exactly one.
inline TextRecord OnlyTextAt(const std::vector<TextRecord>& texts, int x, int y) {
  const std::vector<TextRecord> found = TextsAt(texts, x, y);
  EXPECT_EQ(found.size(), 1u) << "texts at (" << x << "," << y << ")";
  return found.empty() ? TextRecord{} : found.back();
}

// The last text drawn at (x, y), or an empty record.
inline TextRecord LastTextAt(const Window& window, int x, int y) {
  const std::vector<TextRecord> found = TextsAt(window, x, y);
  return found.empty() ? TextRecord{} : found.back();
}

// The text drawn last at (x, y), if any.
inline std::optional<std::string> TextAt(const Window& window, int x, int y) {
  const std::vector<TextRecord> found = TextsAt(window, x, y);
  if (found.empty()) return std::nullopt;
  return found.back().text;
}
