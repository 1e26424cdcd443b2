#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/TicketFilter.h"
#include "history/DrawHistory.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

// "Filter Tickets": how many of the game's sets pass a filter, how many past
// drawings would have, the first passing sets, and a seeded random pick of them
// for My Tickets, with the one true sentence about what a filter does.
class FilterDialog : public QDialog {
 public:
  using ToMyTickets = std::function<void(const std::vector<Draw>&)>;

  FilterDialog(const DrawHistory& history, ToMyTickets toMyTickets, QWidget* parent = nullptr);

  const std::vector<Draw>& Picked() const { return picked_; }

  // Closing waits for the work under way, which writes into the dialog.
  void reject() override;

 private:
  // The filter typed, or what is wrong with it.
  std::optional<TicketFilter> Read(std::string& problem) const;
  // The filter typed, when it reads and no work is under way.
  std::optional<TicketFilter> ReadyFilter() const;
  // The history's drawings so far.
  std::span<const Draw> Drawn() const;
  void Check();
  void Count();
  void Pick();

  const DrawHistory& history_;
  ToMyTickets toMyTickets_;
  bool working_ = false;
  std::vector<Draw> picked_;
  QLineEdit* sum_;
  QLineEdit* odd_;
  QLineEdit* high_;
  QLineEdit* consecutive_;
  QSpinBox* decades_;
  QLineEdit* include_;
  QLineEdit* exclude_;
  QCheckBox* notDrawn_;
  QPushButton* count_;
  QLabel* problem_;
  QLabel* summary_;
  QStandardItemModel* passing_;
  QSpinBox* pickCount_;
  QSpinBox* seed_;
  QPushButton* pick_;
  QStandardItemModel* pickedModel_;
  QPushButton* toMine_;
};
