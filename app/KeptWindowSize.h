#pragma once

#include <QSize>

class QWidget;

// The size a resizable window was left at, kept under `key` in the program's
// settings file in the user's configuration folder, so that it opens so again.
class KeptWindowSize {
 public:
  constexpr KeptWindowSize(const char* key, QSize first) : key_(key), first_(first) {}

  // The size the window opens with the first time.
  constexpr QSize First() const { return first_; }
  // The size kept, or the first one while none was.
  QSize Size() const;
  // Keeps the window's size; a window shown on no screen (render, tests) keeps none.
  void Keep(const QWidget& window) const;

 private:
  const char* key_;
  QSize first_;
};
