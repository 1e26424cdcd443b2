#pragma once

#include <array>

#include <QDialog>

#include "analysis/TicketReading.h"
#include "history/DrawHistory.h"

class NumberPad;
class QComboBox;
class QLayout;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// "Check My Numbers": up to ten tickets, typed or picked, against every past
// drawing. A ticket's mistakes are marked as it is typed; it is checked once
// complete, and the summary names every ticket left out.
class CheckNumbersDialog : public QDialog {
 public:
  static constexpr int Tickets = 10;

  explicit CheckNumbersDialog(const DrawHistory& history, QWidget* parent = nullptr);

  // Ticket 0..9.
  QLineEdit* Ticket(int ticket) const { return rows_[ticket].edit; }
  // The bonus numbers of ticket 0..9, for a game whose bonus has a pool of its own; else nullptr.
  QLineEdit* Bonus(int ticket) const { return rows_[ticket].bonus; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TicketRow {
    QLineEdit* edit = nullptr;
    QLineEdit* bonus = nullptr;
    QLabel* status = nullptr;
    TicketReading reading;
  };

  QLayout* MakeEntry();
  QLayout* MakeResults();
  void Mark(int ticket);
  // Adds the bonus numbers typed to the ticket read, or what is wrong with them.
  void ReadBonus(TicketRow& row);
  // The ticket that has the focus, or the one that had it last.
  int CurrentTicket();
  void Pick(int number);
  void ShowPad();
  void Update();
  void Sort();

  const DrawHistory& history_;
  std::array<TicketRow, Tickets> rows_{};
  int current_ = 0;
  QStandardItemModel* tiers_;
  QStandardItemModel* bonusTiers_;
  QStandardItemModel* drawings_;
  QSortFilterProxyModel* sortedDrawings_;
  NumberPad* pad_ = nullptr;
  QLabel* summary_ = nullptr;
  QTableView* tierTable_ = nullptr;
  QTableView* bonusTierTable_ = nullptr;  // a game with a bonus drawing only
  QComboBox* sort_ = nullptr;
  QTableView* drawingTable_ = nullptr;
};
