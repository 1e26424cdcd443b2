#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "app/MyTicketsStore.h"
#include "app/TableOutput.h"
#include "history/DrawHistory.h"

class MyTicketsEntry;
class QLabel;
class QStandardItemModel;
class QTableView;
class TicketTable;

// Tools > "My Tickets": the tickets kept in the store of the game in use, what
// each did in the drawings it was played for, and the ways to add, change and
// remove them, to bring them in from a CSV file and take them out to one, and to
// print and copy the list.
class MyTicketsDialog : public QDialog {
 public:
  MyTicketsDialog(const DrawHistory& history, TicketPlace place, DialogPrompts prompts,
                  QWidget* parent = nullptr);

  const std::vector<Ticket>& Tickets() const { return tickets_; }
  const QStandardItemModel& Model() const { return *model_; }
  // What the selected ticket did in each drawing it was played for, newest first.
  const QStandardItemModel& Results() const { return *results_; }
  QString Message() const;

  void Add();
  void Change();
  void Remove();
  void ImportFrom(const std::string& path);
  void ExportTo(const std::string& path);
  void Print(QPagedPaintDevice& printer) const;
  void Copy() const;

 private:
  void Reload();
  // Opens the game's ticket table for `change` and shows the tickets again; on
  // a failure says why and returns false.
  bool Write(const std::function<std::optional<std::string>(TicketTable&)>& change);
  void ShowResults();
  void RemoveNow(std::int64_t id, const std::string& numbers);
  void Tell(const std::string& message);
  // The ticket of the selected row, or nothing.
  const Ticket* Selected() const;

  const DrawHistory& history_;
  TicketPlace place_;
  DialogPrompts prompts_;
  std::vector<Ticket> tickets_;
  QStandardItemModel* model_;
  QTableView* table_;
  QStandardItemModel* results_;
  QTableView* resultTable_;
  MyTicketsEntry* entry_;
  QLabel* message_;
};
