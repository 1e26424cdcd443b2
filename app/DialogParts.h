#pragma once

#include <QString>

#include <vector>

#include "history/Draw.h"

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

// Pieces the ticket-making dialogs (Wheel, Filter Tickets) build alike.
namespace DialogParts {

// The width below which their sentences wrap too often.
inline constexpr int MinimumWidth = 560;

// Room for the sentences shown, which a dialog of a fixed size would squeeze.
void GrowToFit(QDialog& dialog);

// A label of sentences the user can select and copy.
QLabel* Words(QWidget* parent, const char* name);

// A table of sets of k numbers, one column a number, over `model`.
QTableView* SetsTable(QWidget* parent, const char* name, QStandardItemModel* model, int k,
                      const QString& what);
void FillSets(QStandardItemModel& model, const std::vector<Draw>& sets);

// Close, and `toMyTickets` beside it, disabled until there are tickets to keep.
QDialogButtonBox* CloseAndToMyTickets(QDialog& dialog, QPushButton* toMyTickets);

}  // namespace DialogParts
