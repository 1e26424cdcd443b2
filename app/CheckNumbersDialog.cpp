#include "app/CheckNumbersDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

#include "analysis/TicketCheck.h"
#include "app/CheckTierRows.h"
#include "app/NumberPad.h"
#include "app/TableItems.h"
#include "app/ToolTexts.h"
#include "history/DrawCalendar.h"

namespace {

using Status = TicketReading::Status;

using CheckTierRows::LowestListedTier;

enum DrawingColumn { TicketColumn, DateColumn, NumbersColumn, MatchedColumn, MatchesColumn };

struct SortChoice {
  const char* text;
  int column;
  Qt::SortOrder order;
};
constexpr SortChoice SortChoices[] = {
    {"Date, newest first", DateColumn, Qt::DescendingOrder},
    {"Date, oldest first", DateColumn, Qt::AscendingOrder},
    {"Matches, most first", MatchesColumn, Qt::DescendingOrder},
    {"Ticket", TicketColumn, Qt::AscendingOrder},
};

const QRegularExpression& Separators() {
  static const QRegularExpression separators("[,;\\s]+");
  return separators;
}

QString TicketName(int ticket) {
  return QString("ticket %1").arg(ticket + 1);
}

}  // namespace

CheckNumbersDialog::CheckNumbersDialog(const DrawHistory& history, QWidget* parent)
    : QDialog(parent),
      history_(history),
      tiers_(new QStandardItemModel(this)),
      bonusTiers_(new QStandardItemModel(this)),
      drawings_(new QStandardItemModel(this)),
      sortedDrawings_(new QSortFilterProxyModel(this)) {
  setObjectName("CheckNumbers");
  setWindowTitle("Check My Numbers");
  setSizeGripEnabled(true);

  const Game& game = GameOf(history);
  auto* intro = new QLabel(ToolTexts::CheckIntro(game), this);
  if (game.bonusNumbers > 0) intro->setWordWrap(true);
  auto* columns = new QHBoxLayout;
  columns->addLayout(MakeEntry());
  columns->addLayout(MakeResults(), 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setObjectName("close");
  // Return in a ticket moves on to the next one; it never closes the dialog.
  close->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);

  for (int t = 0; t < Tickets; ++t) Mark(t);
  ShowPad();
  Update();
  Sort();
  rows_[0].edit->setFocus();
}

QLayout* CheckNumbersDialog::MakeEntry() {
  auto* tickets = new QGridLayout;
  const QFontMetrics metrics = fontMetrics();
  const Game& game = GameOf(history_);
  const QString example = ToolTexts::CheckExample(game);
  for (int t = 0; t < Tickets; ++t) {
    TicketRow& row = rows_[t];
    // Ticket 10 keeps the digit 1 free for ticket 1.
    auto* label =
        new QLabel(t < 9 ? QString("Ticket &%1:").arg(t + 1) : QString("Ticket 1&0:"), this);
    row.edit = new QLineEdit(this);
    row.edit->setObjectName(QString("ticket%1").arg(t + 1));
    row.edit->setPlaceholderText("e.g. " + example);
    // Room for k two-digit numbers, as "e.g. 10, 17, 20, 27, 30" is for five.
    const QString widest =
        QString("e.g. 10, 17, 20, 27, 30, 40, 50").left(7 + 4 * (game.numbers - 1));
    row.edit->setFixedWidth(metrics.horizontalAdvance(widest) + 16);
    row.edit->installEventFilter(this);
    label->setBuddy(row.edit);
    if (ToolTexts::TicketHasBonus(game)) {
      row.bonus = new QLineEdit(this);
      row.bonus->setObjectName(QString("bonus%1").arg(t + 1));
      row.bonus->setPlaceholderText(game.bonusNumbers == 1 ? "bonus" : "bonus, bonus");
      row.bonus->setAccessibleName(QString("Bonus of ticket %1").arg(t + 1));
      row.bonus->setFixedWidth(metrics.horizontalAdvance("bonus, bonus") + 16);
      row.bonus->installEventFilter(this);
      connect(row.bonus, &QLineEdit::textChanged, this, [this, t] {
        Mark(t);
        Update();
      });
      connect(row.bonus, &QLineEdit::returnPressed, this, [this, t] {
        if (t + 1 < Tickets) rows_[t + 1].edit->setFocus(Qt::TabFocusReason);
      });
      tickets->addWidget(row.bonus, t, 2);
    }
    row.status = new QLabel(this);
    row.status->setObjectName(QString("status%1").arg(t + 1));
    row.status->setMinimumWidth(
        metrics.horizontalAdvance(QString("99999 is not one of 1..%1").arg(game.of)));
    tickets->addWidget(label, t, 0);
    tickets->addWidget(row.edit, t, 1);
    tickets->addWidget(row.status, t, row.bonus != nullptr ? 3 : 2);
    connect(row.edit, &QLineEdit::textChanged, this, [this, t] {
      Mark(t);
      if (t == CurrentTicket()) ShowPad();
      Update();
    });
    connect(row.edit, &QLineEdit::returnPressed, this, [this, t] {
      if (t + 1 < Tickets) rows_[t + 1].edit->setFocus(Qt::TabFocusReason);
    });
  }
  pad_ = new NumberPad(this, game.of);
  pad_->OnPick([this](int number) { Pick(number); });

  auto* entry = new QVBoxLayout;
  entry->addLayout(tickets);
  entry->addWidget(pad_);
  entry->addStretch(1);
  return entry;
}

QLayout* CheckNumbersDialog::MakeResults() {
  summary_ = new QLabel(this);
  summary_->setObjectName("summary");
  summary_->setWordWrap(true);
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the longest summary, so that it never pushes the tables about.
  summary_->setMinimumHeight(fontMetrics().lineSpacing() * 4);

  tierTable_ = new QTableView(this);
  tierTable_->setObjectName("tiers");
  tierTable_->setModel(tiers_);
  TableItems::SetUp(*tierTable_, "Matches per ticket");
  tierTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  if (GameOf(history_).bonusNumbers > 0) {
    bonusTierTable_ = new QTableView(this);
    bonusTierTable_->setObjectName("bonusTiers");
    bonusTierTable_->setModel(bonusTiers_);
    TableItems::SetUp(*bonusTierTable_, "Matches per ticket with the bonus");
    const int rows = std::min(CheckTierRows::BonusTierCount(GameOf(history_)), 8);
    bonusTierTable_->setMinimumHeight(bonusTierTable_->verticalHeader()->defaultSectionSize() *
                                      (rows + 1));
  }

  auto* drawingsTitle = new QLabel("Drawings that matched 3 or more numbers:", this);
  auto* sortLabel = new QLabel("S&ort by:", this);
  sort_ = new QComboBox(this);
  sort_->setObjectName("sort");
  for (const SortChoice& choice : SortChoices) sort_->addItem(choice.text);
  sortLabel->setBuddy(sort_);
  connect(sort_, &QComboBox::currentIndexChanged, this, [this] { Sort(); });
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(drawingsTitle, 1);
  sortRow->addWidget(sortLabel);
  sortRow->addWidget(sort_);

  drawings_->setHorizontalHeaderLabels({"Ticket", "Date", "Numbers", "Matched", "Matches"});
  sortedDrawings_->setSourceModel(drawings_);
  sortedDrawings_->setSortRole(TableItems::SortRole);
  drawingTable_ = new QTableView(this);
  drawingTable_->setObjectName("drawings");
  drawingTable_->setModel(sortedDrawings_);
  drawingTable_->setSortingEnabled(true);
  TableItems::SetUp(*drawingTable_, "Drawings that matched 3 or more numbers");
  drawingTable_->setMinimumWidth(fontMetrics().averageCharWidth() * 96);

  auto* results = new QVBoxLayout;
  results->addWidget(summary_);
  results->addWidget(tierTable_);
  if (bonusTierTable_ != nullptr) results->addWidget(bonusTierTable_);
  results->addLayout(sortRow);
  results->addWidget(drawingTable_, 1);
  return results;
}

bool CheckNumbersDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int t = 0; t < Tickets; ++t)
      if (watched == rows_[t].edit || (rows_[t].bonus && watched == rows_[t].bonus)) ShowPad();
  return QDialog::eventFilter(watched, event);
}

int CheckNumbersDialog::CurrentTicket() {
  // The dialog knows its focus even where no focus event is sent, as off screen.
  for (int t = 0; t < Tickets; ++t)
    if (rows_[t].edit == focusWidget() || (rows_[t].bonus && rows_[t].bonus == focusWidget()))
      current_ = t;
  return current_;
}

void CheckNumbersDialog::Mark(int ticket) {
  TicketRow& row = rows_[ticket];
  row.reading = ReadTicket(row.edit->text().toStdString(), GameOf(history_));
  if (row.bonus != nullptr) ReadBonus(row);
  const bool invalid = row.reading.status == Status::Invalid;
  QString status;
  switch (row.reading.status) {
    case Status::Empty:
      break;
    case Status::Incomplete:
    case Status::Invalid:
      status = QString::fromStdString(row.reading.problem);
      break;
    case Status::Complete:
      status = "checked";
      break;
  }
  row.status->setText(status);
  // A tinted field that keeps black text, and the problem in dark red beside it.
  QPalette field = palette();
  QPalette text = palette();
  if (invalid) {
    field.setColor(QPalette::Base, QColor(255, 220, 220));
    field.setColor(QPalette::Text, Qt::black);
    text.setColor(QPalette::WindowText, QColor(176, 0, 0));
  }
  row.edit->setPalette(field);
  row.status->setPalette(text);
  row.edit->setProperty("status", invalid                                  ? "invalid"
                                  : row.reading.status == Status::Complete ? "complete"
                                  : row.reading.status == Status::Empty    ? "empty"
                                                                           : "incomplete");
  row.edit->setAccessibleDescription(status);
}

void CheckNumbersDialog::Pick(int number) {
  QLineEdit* edit = rows_[CurrentTicket()].edit;
  QStringList words = edit->text().split(Separators(), Qt::SkipEmptyParts);
  // Whatever else the ticket holds stays as typed, mistakes included.
  const qsizetype before = words.size();
  words.removeIf([number](const QString& word) {
    bool ok = false;
    return word.toInt(&ok) == number && ok;
  });
  if (words.size() == before) words << QString::number(number);
  edit->setText(words.join(", "));
  edit->setFocus();
}

void CheckNumbersDialog::ShowPad() {
  const int ticket = CurrentTicket();
  pad_->SetTitle(QString("Pick the numbers of ticket %1").arg(ticket + 1));
  std::set<int> picked;
  for (const QString& word : rows_[ticket].edit->text().split(Separators(), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (ok && n >= 1 && n <= GameOf(history_).of) picked.insert(n);
  }
  pad_->Show(picked);
}

void CheckNumbersDialog::Update() {
  std::vector<int> checked;
  QStringList leftOut;
  for (int t = 0; t < Tickets; ++t) {
    const TicketReading& reading = rows_[t].reading;
    if (reading.status == Status::Complete)
      checked.push_back(t);
    else if (reading.status != Status::Empty)
      leftOut << QString("%1 (%2)").arg(TicketName(t), QString::fromStdString(reading.problem));
  }
  const int drawings = static_cast<int>(history_.DrawArchive.size());
  QString summary;
  if (checked.empty()) {
    summary = "No ticket is complete yet.";
  } else {
    QStringList names;
    for (int t : checked) names << TicketName(t);
    summary = QString("Checked against all %1 drawings: %2.").arg(drawings).arg(names.join(", "));
  }
  if (!leftOut.isEmpty())
    summary += " Left out until it is complete and correct: " + leftOut.join(", ") + ".";
  summary_->setText(summary);

  std::vector<TicketCheck> checks;
  for (int t : checked) checks.push_back(CheckTicket(history_, rows_[t].reading.ticket));
  const Game& game = GameOf(history_);
  const int numbers = game.numbers;
  CheckTierRows::FillTiers(*tiers_, game, drawings, checked, checks);
  if (bonusTierTable_ != nullptr)
    CheckTierRows::FillBonusTiers(*bonusTiers_, game, drawings, checked, checks);

  drawings_->removeRows(0, drawings_->rowCount());
  for (std::size_t c = 0; c < checks.size(); ++c)
    for (const MatchedDrawing& found : checks[c].found) {
      const int ticket = checked[c] + 1;
      drawings_->appendRow(
          {TableItems::Number(QString::number(ticket), ticket * 100000 + found.index),
           TableItems::Text(
               QString::fromStdString(DateTextOf(DateOfArchiveDraw(history_, found.index))),
               found.index),
           TableItems::Text(ToolTexts::DrawNumbers(found.draw)),
           TableItems::Text(ToolTexts::MatchedText(found.matched, found.bonusMatched)),
           TableItems::Number(QString::number(found.matched.size()),
                              static_cast<int>(found.matched.size()))});
    }
  tierTable_->resizeColumnsToContents();
  if (bonusTierTable_ != nullptr) bonusTierTable_->resizeColumnsToContents();
  drawingTable_->resizeColumnsToContents();
  // A row a tier and the scroll bar that many tickets need.
  tierTable_->setFixedHeight(
      tierTable_->horizontalHeader()->sizeHint().height() +
      tierTable_->verticalHeader()->defaultSectionSize() * (numbers - LowestListedTier + 1) +
      2 * tierTable_->frameWidth() + tierTable_->horizontalScrollBar()->sizeHint().height());
}

void CheckNumbersDialog::Sort() {
  const SortChoice& choice = SortChoices[std::max(0, sort_->currentIndex())];
  drawingTable_->sortByColumn(choice.column, choice.order);
}

void CheckNumbersDialog::ReadBonus(TicketRow& row) {
  const Game& game = GameOf(history_);
  const std::string text = row.bonus->text().toStdString();
  const TicketReading bonus = ReadTicketBonus(text, game, row.reading.ticket);
  // Without its bonus numbers a ticket is checked on its numbers alone.
  if (bonus.status == Status::Empty) return;
  if (bonus.status == Status::Invalid && row.reading.status != Status::Invalid) {
    row.reading.status = Status::Invalid;
    row.reading.problem = "bonus: " + bonus.problem;
  } else if (bonus.status == Status::Incomplete && row.reading.status == Status::Complete) {
    row.reading.status = Status::Incomplete;
    row.reading.problem = "bonus: " + bonus.problem;
  } else if (bonus.status == Status::Complete && row.reading.status == Status::Complete) {
    row.reading.ticket = bonus.ticket;
  }
}
