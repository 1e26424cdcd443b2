#include "app/GameDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/GameDialogTexts.h"
#include "history/GameCalendar.h"

namespace {

using namespace GameDialogTexts;

constexpr int PreviewDrawings = 5;

struct DayBox {
  const char* name;  // the widget's
  const char* text;
  int weekday;  // 0 = Sunday
};
constexpr DayBox DayBoxes[] = {{"mon", "Mon", 1}, {"tue", "Tue", 2}, {"wed", "Wed", 3},
                               {"thu", "Thu", 4}, {"fri", "Fri", 5}, {"sat", "Sat", 6},
                               {"sun", "Sun", 0}};

enum Bonus { NoBonus, OneOwn, TwoOwn, OneSame };
constexpr const char* BonusTexts[] = {"None", "1 of its own pool", "2 of its own pool",
                                      "1 more of the same pool"};

QDate ToQDate(const CivilDate& date) {
  return QDate(date.year, date.month, date.day);
}
CivilDate ToCivil(const QDate& date) {
  return {date.year(), date.month(), date.day()};
}

QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence;
}

}  // namespace

GameDialog::GameDialog(std::optional<Game> editing, std::vector<std::string> usedIds,
                       CivilDate today, Save save, QWidget* parent)
    : QDialog(parent), usedIds_(std::move(usedIds)), today_(today), save_(std::move(save)) {
  const bool isNew = !editing.has_value();
  if (isNew) {
    base_.numbers = 6;
    base_.of = 49;
    base_.first = today;
    base_.periods = {SchedulePeriod{today, EveryDay, {"Drawing"}}};
    base_.skipped = {};
  } else {
    base_ = std::move(*editing);
  }
  setObjectName(isNew ? "NewGame" : "EditGame");
  setWindowTitle(isNew ? "New Game" : "Edit Game");
  setSizeGripEnabled(true);

  if (isNew) {
    id_ = new QLineEdit(this);
    id_->setObjectName("id");
    id_->setPlaceholderText("e.g. lucky-day-lotto");
  }
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  AddRules(*form);
  AddSchedule(*form);
  AddSkipped(*form);
  layout->addLayout(form);

  auto* previewBox = new QGroupBox("Next five drawings from today", this);
  preview_ = new QLabel(previewBox);
  preview_->setObjectName("preview");
  preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* previewLayout = new QVBoxLayout(previewBox);
  previewLayout->addWidget(preview_);
  layout->addWidget(previewBox);

  problem_ = new QLabel(this);
  problem_->setObjectName("problem");
  problem_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName("ok");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &GameDialog::SaveAndClose);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(problem_, 1);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);

  ShowGame(base_);
  connect(drawings_, &QSpinBox::valueChanged, this, [this] { DrawingsChanged(); });
  for (QLineEdit* field : {id_, name_, christmasUntil_, dates_})
    if (field != nullptr) connect(field, &QLineEdit::textChanged, this, [this] { Update(); });
  for (QLineEdit* field : drawingNames_)
    connect(field, &QLineEdit::textChanged, this, [this] { Update(); });
  for (QSpinBox* number : {numbers_, of_, bonusOf_})
    connect(number, &QSpinBox::valueChanged, this, [this] { Update(); });
  for (QComboBox* choice : {bonus_, firstDrawing_})
    connect(choice, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  for (QCheckBox* box : days_) connect(box, &QCheckBox::toggled, this, [this] { Update(); });
  for (QCheckBox* box : {christmas_, newYear_})
    connect(box, &QCheckBox::toggled, this, [this] { Update(); });
  connect(first_, &QDateEdit::dateChanged, this, [this] { Update(); });
  Update();
  (isNew ? id_ : name_)->setFocus();
}

void GameDialog::AddRow(QFormLayout& form, const char* label, QWidget* buddy,
                        std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch(1);
  auto* text = new QLabel(label, this);
  text->setBuddy(buddy);
  form.addRow(text, row);
}

void GameDialog::AddRules(QFormLayout& form) {
  if (id_ != nullptr) {
    form.addRow("&Id:", id_);
  } else {
    auto* shownId = new QLabel(QString::fromStdString(base_.id), this);
    shownId->setObjectName("shownId");
    form.addRow("Id:", shownId);
  }
  name_ = new QLineEdit(this);
  name_->setObjectName("name");
  form.addRow("&Name:", name_);

  numbers_ = new QSpinBox(this);
  numbers_->setObjectName("numbers");
  numbers_->setRange(3, MaxDrawn);
  of_ = new QSpinBox(this);
  of_->setObjectName("of");
  of_->setRange(8, MaxNumber);
  AddRow(form, "Numbers &drawn:", numbers_,
         {numbers_, new QLabel("of the numbers 1 to", this), of_});

  bonus_ = new QComboBox(this);
  bonus_->setObjectName("bonus");
  for (const char* text : BonusTexts) bonus_->addItem(text);
  bonusOf_ = new QSpinBox(this);
  bonusOf_->setObjectName("bonusOf");
  bonusOf_->setRange(1, 50);
  AddRow(form, "&Bonus:", bonus_, {bonus_, new QLabel("pool 1 to", this), bonusOf_});
}

void GameDialog::AddSchedule(QFormLayout& form) {
  for (std::size_t d = 0; d < days_.size(); ++d) {
    days_[d] = new QCheckBox(DayBoxes[d].text, this);
    days_[d]->setObjectName(DayBoxes[d].name);
  }
  AddRow(form, "Drawing d&ays:", days_[0],
         {days_[0], days_[1], days_[2], days_[3], days_[4], days_[5], days_[6]});

  drawings_ = new QSpinBox(this);
  drawings_->setObjectName("drawings");
  drawings_->setRange(1, MaxDrawings);
  for (int d = 0; d < MaxDrawings; ++d) {
    drawingNames_[d] = new QLineEdit(this);
    drawingNames_[d]->setObjectName(QString("drawing%1").arg(d + 1));
  }
  AddRow(form, "Drawings a da&y:", drawings_,
         {drawings_, drawingNames_[0], drawingNames_[1], drawingNames_[2], drawingNames_[3]});

  first_ = new QDateEdit(this);
  first_->setObjectName("first");
  first_->setDisplayFormat("yyyy-MM-dd");
  first_->setCalendarPopup(true);
  first_->setDateRange(QDate(1900, 1, 1), QDate(2099, 12, 31));
  firstDrawing_ = new QComboBox(this);
  firstDrawing_->setObjectName("firstDrawing");
  AddRow(form, "&First drawing:", first_, {first_, firstDrawing_});

  if (base_.periods.size() > 1) {
    auto* note = new QLabel(
        QString("The schedule of this game changed over time. The days and drawings shown are "
                "those from %1 on; the earlier periods stay as they are.")
            .arg(QString::fromStdString(IsoDate(base_.periods.back().from))),
        this);
    note->setObjectName("periods");
    note->setWordWrap(true);
    form.addRow(note);
  }
}

void GameDialog::AddSkipped(QFormLayout& form) {
  christmas_ = new QCheckBox("&Christmas Day", this);
  christmas_->setObjectName("christmas");
  christmasUntil_ = new QLineEdit(this);
  christmasUntil_->setObjectName("christmasUntil");
  christmasUntil_->setPlaceholderText("every year");
  AddRow(form, "No drawing on:", christmas_,
         {christmas_, new QLabel("up to the year", this), christmasUntil_});
  newYear_ = new QCheckBox("New Y&ear's Day", this);
  newYear_->setObjectName("newYear");
  form.addRow("", newYear_);
  dates_ = new QLineEdit(this);
  dates_->setObjectName("dates");
  dates_->setPlaceholderText("YYYY-MM-DD, YYYY-MM-DD, ...");
  form.addRow("and on the date&s:", dates_);
}

void GameDialog::ShowGame(const Game& game) {
  if (id_ != nullptr) id_->setText(QString::fromStdString(game.id));
  name_->setText(QString::fromStdString(game.name));
  numbers_->setValue(game.numbers);
  of_->setValue(game.of);
  bonus_->setCurrentIndex(game.bonusNumbers == 0   ? NoBonus
                          : game.bonusOf == 0      ? OneSame
                          : game.bonusNumbers == 1 ? OneOwn
                                                   : TwoOwn);
  bonusOf_->setValue(game.bonusOf == 0 ? 10 : game.bonusOf);
  const SchedulePeriod& last = game.periods.back();
  for (std::size_t d = 0; d < days_.size(); ++d)
    days_[d]->setChecked(((last.days >> DayBoxes[d].weekday) & 1) != 0);
  const int count = std::clamp(static_cast<int>(last.drawings.size()), 1, MaxDrawings);
  drawings_->setValue(count);
  shownDrawings_ = count;
  for (int d = 0; d < MaxDrawings; ++d)
    drawingNames_[d]->setText(QString::fromStdString(d < count ? last.drawings[d] : std::string()));
  first_->setDate(ToQDate(game.first));
  christmas_->setChecked(game.skipped.christmas);
  christmasUntil_->setText(
      game.skipped.christmasUntil > 0 ? QString::number(game.skipped.christmasUntil) : QString());
  newYear_->setChecked(game.skipped.newYear);
  QStringList dates;
  for (const CivilDate& date : game.skipped.dates) dates << QString::fromStdString(IsoDate(date));
  dates_->setText(dates.join(", "));
  Update();
  firstDrawing_->setCurrentIndex(game.firstDrawing);
}

// Names the user has not changed follow the number of drawings; typed ones stay.
void GameDialog::DrawingsChanged() {
  const int count = drawings_->value();
  const std::vector<std::string>& before = DefaultNames(shownDrawings_);
  bool unchanged = true;
  for (int d = 0; d < shownDrawings_; ++d)
    unchanged = unchanged && drawingNames_[d]->text().toStdString() == before[d];
  const std::vector<std::string>& after = DefaultNames(count);
  for (int d = 0; d < count; ++d)
    if (unchanged || d >= shownDrawings_ || drawingNames_[d]->text().isEmpty())
      drawingNames_[d]->setText(QString::fromStdString(after[d]));
  shownDrawings_ = count;
  Update();
}

std::vector<std::string> GameDialog::DrawingNames() const {
  std::vector<std::string> names;
  for (int d = 0; d < drawings_->value(); ++d)
    names.push_back(drawingNames_[d]->text().trimmed().toStdString());
  return names;
}

Game GameDialog::Result() const {
  Game game = base_;
  if (id_ != nullptr) game.id = id_->text().trimmed().toStdString();
  game.name = name_->text().trimmed().toStdString();
  game.numbers = numbers_->value();
  game.of = of_->value();
  const int bonus = bonus_->currentIndex();
  game.bonusNumbers = bonus == NoBonus ? 0 : bonus == TwoOwn ? 2 : 1;
  game.bonusOf = bonus == OneOwn || bonus == TwoOwn ? bonusOf_->value() : 0;
  std::uint8_t days = 0;
  for (std::size_t d = 0; d < days_.size(); ++d)
    if (days_[d]->isChecked()) days |= static_cast<std::uint8_t>(1 << DayBoxes[d].weekday);
  game.first = ToCivil(first_->date());
  if (game.periods.size() <= 1) {
    game.periods = {SchedulePeriod{game.first, days, DrawingNames()}};
  } else {
    game.periods.front().from = game.first;
    game.periods.back().days = days;
    game.periods.back().drawings = DrawingNames();
  }
  game.firstDrawing = std::max(firstDrawing_->currentIndex(), 0);
  game.skipped.christmas = christmas_->isChecked();
  game.skipped.christmasUntil =
      game.skipped.christmas ? ChristmasYear(christmasUntil_->text()).value_or(0) : 0;
  game.skipped.newYear = newYear_->isChecked();
  game.skipped.dates.clear();
  for (const QString& word : DateWords(dates_->text()))
    if (std::optional<CivilDate> date = ReadDate(word)) game.skipped.dates.push_back(*date);
  return game;
}

std::optional<std::string> GameDialog::Problem() const {
  const Game game = Result();
  if (std::optional<std::string> problem = CheckGame(game)) return problem;
  if (IsNew() && std::find(usedIds_.begin(), usedIds_.end(), game.id) != usedIds_.end())
    return "the id \"" + game.id + "\" is another game's.";
  const std::vector<std::string>& names = game.periods.back().drawings;
  for (std::size_t d = 1; d < names.size(); ++d)
    if (std::find(names.begin(), names.begin() + static_cast<long>(d), names[d]) !=
        names.begin() + static_cast<long>(d))
      return "two drawings of the day are named \"" + names[d] + "\".";
  if (christmas_->isChecked() && !ChristmasYear(christmasUntil_->text()))
    return "the last year Christmas Day is skipped is a year 1900..2099, not \"" +
           christmasUntil_->text().trimmed().toStdString() + "\".";
  for (const QString& word : DateWords(dates_->text()))
    if (!ReadDate(word)) return "\"" + word.toStdString() + "\" is not a date YYYY-MM-DD.";
  return std::nullopt;
}

QStringList GameDialog::Preview() const {
  if (Problem()) return {};
  return NextDrawings(Result(), today_, PreviewDrawings);
}

void GameDialog::Update() {
  const int count = drawings_->value();
  for (int d = 0; d < MaxDrawings; ++d) drawingNames_[d]->setVisible(d < count);
  bonusOf_->setEnabled(bonus_->currentIndex() == OneOwn || bonus_->currentIndex() == TwoOwn);
  christmasUntil_->setEnabled(christmas_->isChecked());
  // The first drawing is one of the drawings of the first period's day.
  const std::vector<std::string> firstNames =
      base_.periods.size() > 1 ? base_.periods.front().drawings : DrawingNames();
  {
    const QSignalBlocker blocker(firstDrawing_);
    const int chosen = firstDrawing_->currentIndex();
    firstDrawing_->clear();
    for (const std::string& name : firstNames) firstDrawing_->addItem(QString::fromStdString(name));
    firstDrawing_->setCurrentIndex(std::clamp(chosen, 0, firstDrawing_->count() - 1));
  }
  firstDrawing_->setVisible(firstNames.size() > 1);

  const std::optional<std::string> problem = Problem();
  problem_->setText(problem ? Sentence(*problem) : QString());
  ok_->setEnabled(!problem);
  const QStringList lines = Preview();
  if (problem)
    preview_->setText("Shown once the game is right.");
  else if (lines.isEmpty())
    preview_->setText("None: the schedule holds no drawing after today up to 2099-12-31.");
  else
    preview_->setText(lines.join("\n"));
}

void GameDialog::SaveAndClose() {
  if (Problem()) return;
  if (save_)
    if (std::optional<std::string> error = save_(Result())) {
      problem_->setText(Sentence(*error));
      return;
    }
  accept();
}
