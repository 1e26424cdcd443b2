#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "history/DrawHistory.h"
#include "history/Ticket.h"

class NumberPad;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

// The ticket being typed in My Tickets: its name, its numbers (typed as
// "3 9 14 22 29", "3-9-14-22-29" or "3,9,14,22,29", or picked on the number pad),
// its bonus numbers where the game has a pool of its own, and the drawings it is
// played for.
class MyTicketsEntry : public QWidget {
 public:
  explicit MyTicketsEntry(const DrawHistory& history, QWidget* parent = nullptr);

  struct Typed {
    std::optional<Ticket> ticket;  // id 0
    std::string error;             // what is wrong with it
  };
  Typed Read() const;
  void Show(const Ticket& ticket);
  QLineEdit* Numbers() const { return numbers_; }

 private:
  void Pick(int number);
  void ShowPad();
  void Mark();

  const DrawHistory& history_;
  QLineEdit* name_;
  QLineEdit* numbers_;
  QLineEdit* bonus_ = nullptr;
  QDateEdit* from_;
  QSpinBox* drawings_;
  NumberPad* pad_;
  QLabel* status_;
};
