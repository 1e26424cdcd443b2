#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "analysis/TicketReading.h"
#include "app/TableOutput.h"
#include "history/DrawHistory.h"

class NumberPad;
class QComboBox;
class QKeyEvent;
class QLayout;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// Where Check My Numbers takes what it checked: the files and printer it asks
// for, and My Tickets.
struct CheckNumbersOutputs {
  DialogPrompts prompts;
  // Keeps the tickets as My Tickets; what went wrong, or nothing. Null where
  // the run has no store to keep them in.
  std::function<std::optional<std::string>(const std::vector<Draw>& tickets)> saveTickets;
};

// "Check My Numbers": up to ten tickets, typed or picked, against every past
// drawing. A ticket's mistakes are marked as it is typed; it is checked once
// complete, and the summary names every ticket left out.
class CheckNumbersDialog : public QDialog {
 public:
  static constexpr int Tickets = 10;

  explicit CheckNumbersDialog(const DrawHistory& history, QWidget* parent = nullptr,
                              CheckNumbersOutputs outputs = {});

  // Ticket 0..9.
  QLineEdit* Ticket(int ticket) const { return rows_[ticket].edit; }
  // The bonus numbers of ticket 0..9, for a game whose bonus has a pool of its own; else nullptr.
  QLineEdit* Bonus(int ticket) const { return rows_[ticket].bonus; }

  // The tickets complete and checked, in their order.
  std::vector<Draw> CheckedTickets() const;
  // The summary and the tables as shown, fields separated by `separator` (a tab
  // or a comma, CSV), a blank line between them.
  QString ResultsText(QChar separator) const;
  void PrintResults(QPagedPaintDevice& printer) const;
  void SaveResults(const std::string& path);
  void SaveTickets();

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
  QLayout* MakeOutputs();
  void Tell(const QString& outcome);
  // Ctrl+P, Ctrl+C and Ctrl+S anywhere in the dialog press their buttons; a
  // ticket's field with text selected keeps Ctrl+C for that text.
  bool OutputKey(QObject* watched, const QKeyEvent& key);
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
  CheckNumbersOutputs outputs_;
  QLabel* outcome_ = nullptr;
};
