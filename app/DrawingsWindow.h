#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "app/AppState.h"
#include "app/TableOutput.h"

class AnalyzerApp;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class Window;

// Data > "Drawings...": every stored drawing of the game as a table, newest or oldest
// first, found by a date or by the numbers it holds. A drawing's numbers are corrected in
// place and saved as data entry saves them; the last drawing can be removed; the rows chosen
// are copied or exported as CSV. Its size is kept in the program's settings.
class DrawingsWindow : public QDialog {
 public:
  enum Column { DateColumn, DrawingColumn, NumbersColumn, BonusColumn, Columns };

  // `changed` runs after every write that changes the history in use.
  // The file of an export is asked for through `prompts`.
  DrawingsWindow(AppState& state, std::function<void()> changed, DialogPrompts prompts = {},
                 QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // The table row showing archive drawing `index`, -1 for none.
  int RowOf(int index) const;
  // The archive indexes of the rows chosen, oldest first.
  std::vector<int> ChosenDrawings() const;
  // What the window last said: a refusal, a search's result, a save.
  QString Message() const;

  void GoToDate();
  void FilterByNumbers();
  void CopyChosen();
  // Writes the rows chosen as CSV to `path`; what went wrong, or nothing.
  std::optional<std::string> ExportChosen(const std::string& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;
  QSize sizeHint() const override;

 private:
  QWidget* MakeSearch();
  QWidget* MakeButtons();
  QWidget* MakeRemoveQuestion();
  void Fill();
  void ShowRow(int row, int index);
  void Edited(QTableWidgetItem* item);
  void AskRemove();
  void Remove();
  void ExportAsked();
  void Say(const QString& text, bool refusal = false);

  AppState& state_;
  std::function<void()> changed_;
  DialogPrompts prompts_;
  QLineEdit* dateSearch_ = nullptr;
  QLineEdit* numberSearch_ = nullptr;
  QComboBox* order_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* message_ = nullptr;
  QWidget* removeQuestion_ = nullptr;
  QLabel* removeText_ = nullptr;
  QPushButton* removeLast_ = nullptr;
};

// Opens the window over the main window; a change there retitles it.
void OpenDrawingsWindow(AnalyzerApp& app, Window& main);
