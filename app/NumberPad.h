#pragma once

#include <array>
#include <functional>
#include <set>

#include <QWidget>

class QGroupBox;
class QToolButton;

// Buttons 1..N (thirty, 1..30, for the default game) for picking a ticket's numbers with the mouse.
// They never take the focus, so the ticket being typed keeps it; the keyboard's way to a number is
// typing it.
class NumberPad : public QWidget {
 public:
  explicit NumberPad(QWidget* parent = nullptr, int highest = 30);

  void SetTitle(const QString& title);
  // The numbers shown as picked.
  void Show(const std::set<int>& picked);
  void OnPick(std::function<void(int)> pick) { pick_ = std::move(pick); }

 private:
  QGroupBox* box_;
  std::array<QToolButton*, 71> buttons_{};
  int highest_;
  std::function<void(int)> pick_;
};
