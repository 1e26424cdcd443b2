#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "history/Game.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "New Game" and "Edit Game": a game's rules and schedule as fields, what is
// wrong with them beside OK (which stays greyed until nothing is), and the
// next five drawings from today. The schedule shown is one period: a game
// whose schedule changed shows and changes its last period, and keeps the
// earlier ones as they are.
class GameDialog : public QDialog {
 public:
  // Saves the game at OK: what went wrong, which the dialog shows and stays
  // open; nothing once saved, and the dialog closes.
  using Save = std::function<std::optional<std::string>(const Game& game)>;

  // A new game without `editing`, which no id of `usedIds` may take; else that
  // game, whose id stays. The preview starts on `today`.
  GameDialog(std::optional<Game> editing, std::vector<std::string> usedIds, CivilDate today,
             Save save = {}, QWidget* parent = nullptr);

  bool IsNew() const { return id_ != nullptr; }
  // The game the fields describe.
  Game Result() const;
  // What is wrong with it, as shown beside OK; nothing when OK can be pressed.
  std::optional<std::string> Problem() const;
  // The next five drawings from today on, one a line, as the preview shows them.
  QStringList Preview() const;

 private:
  static constexpr int MaxDrawings = 4;

  void AddRules(QFormLayout& form);
  void AddSchedule(QFormLayout& form);
  void AddSkipped(QFormLayout& form);
  // A row whose field is several widgets; the label's letter goes to `buddy`.
  void AddRow(QFormLayout& form, const char* label, QWidget* buddy,
              std::initializer_list<QWidget*> widgets);
  void ShowGame(const Game& game);
  void DrawingsChanged();
  std::vector<std::string> DrawingNames() const;
  void Update();
  void SaveAndClose();

  Game base_;
  std::vector<std::string> usedIds_;
  CivilDate today_;
  Save save_;
  QLineEdit* id_ = nullptr;
  QLineEdit* name_;
  QSpinBox* numbers_;
  QSpinBox* of_;
  QComboBox* bonus_;
  QSpinBox* bonusOf_;
  std::array<QCheckBox*, 7> days_{};  // Monday first
  QSpinBox* drawings_;
  std::array<QLineEdit*, MaxDrawings> drawingNames_{};
  QDateEdit* first_;
  QComboBox* firstDrawing_;
  QCheckBox* christmas_;
  QLineEdit* christmasUntil_;
  QCheckBox* newYear_;
  QLineEdit* dates_;
  QLabel* preview_;
  QLabel* problem_;
  QPushButton* ok_ = nullptr;
  int shownDrawings_ = 1;
};
