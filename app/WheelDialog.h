#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

#include "analysis/Wheel.h"
#include "analysis/WheelOdds.h"
#include "history/Game.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Wheel": tickets of k of the numbers the user chose that keep a guarantee,
// their count against the fewest any such wheel can have, their cost, and the
// chance they win against as many random tickets. The search runs away from the
// screen; its tickets can go to My Tickets.
class WheelDialog : public QDialog {
 public:
  using ToMyTickets = std::function<void(const std::vector<Draw>&)>;

  WheelDialog(const Game& game, ToMyTickets toMyTickets, QWidget* parent = nullptr);

  // The wheel shown, if any.
  const std::optional<Wheel>& Shown() const { return wheel_; }

  // Closing waits for the work under way, which writes into the dialog.
  void reject() override;

 private:
  WheelRequest Request() const;
  void Check();
  void Make();
  void ShowCost();

  Game game_;
  ToMyTickets toMyTickets_;
  bool working_ = false;
  std::optional<Wheel> wheel_;
  WheelOdds odds_;
  QLineEdit* numbers_;
  QComboBox* guarantee_;
  QLineEdit* price_;
  QPushButton* make_;
  QLabel* problem_;
  QLabel* summary_;
  QLabel* cost_;
  QLabel* oddsText_;
  QLabel* note_;
  QStandardItemModel* model_;
  QTableView* table_;
  QPushButton* toMine_;
};
