#pragma once

#include <array>
#include <functional>
#include <set>

#include <QWidget>

class QGroupBox;
class QToolButton;

// Thirty buttons 1..30 for picking a ticket's numbers with the mouse. They
// never take the focus, so the ticket being typed keeps it; the keyboard's
// way to a number is typing it.
class NumberPad : public QWidget {
 public:
  explicit NumberPad(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  // The numbers shown as picked.
  void Show(const std::set<int>& picked);
  void OnPick(std::function<void(int)> pick) { pick_ = std::move(pick); }

 private:
  QGroupBox* box_;
  std::array<QToolButton*, 31> buttons_{};
  std::function<void(int)> pick_;
};
