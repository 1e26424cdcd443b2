#include "app/CheckNumbersDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "analysis/TicketCheck.h"
#include "app/CheckTierRows.h"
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
    {"How many, most first", MatchesColumn, Qt::DescendingOrder},
    {"Ticket", TicketColumn, Qt::AscendingOrder},
};

QString TicketName(int ticket) {
  return QString("ticket %1").arg(ticket + 1);
}

}  // namespace

CheckNumbersDialog::CheckNumbersDialog(const DrawHistory& history, QWidget* parent,
                                       CheckNumbersOutputs outputs)
    : QDialog(parent),
      history_(history),
      tiers_(new QStandardItemModel(this)),
      bonusTiers_(new QStandardItemModel(this)),
      drawings_(new QStandardItemModel(this)),
      sortedDrawings_(new QSortFilterProxyModel(this)),
      outputs_(std::move(outputs)) {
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
  layout->addLayout(MakeOutputs());
  layout->addWidget(buttons);

  // Every widget's keys pass the dialog first, for its Ctrl+P, Ctrl+C and Ctrl+S.
  installEventFilter(this);
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  for (int t = 0; t < Tickets; ++t) Mark(t);
  ShowPad();
  Update();
  Sort();
  rows_[0].edit->setFocus();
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

  drawings_->setHorizontalHeaderLabels(
      {"Ticket", "Date", "Numbers", "Numbers matched", "How many"});
  sortedDrawings_->setSourceModel(drawings_);
  sortedDrawings_->setSortRole(TableItems::SortRole);
  drawingTable_ = new QTableView(this);
  drawingTable_->setObjectName("drawings");
  drawingTable_->setModel(sortedDrawings_);
  drawingTable_->setSortingEnabled(true);
  TableItems::SetUp(*drawingTable_, "Drawings that matched 3 or more numbers");
  // Room for every column, "Numbers matched" and "How many" too, without a scroll bar.
  drawingTable_->setMinimumWidth(fontMetrics().averageCharWidth() * 112);

  auto* results = new QVBoxLayout;
  results->addWidget(summary_);
  results->addWidget(tierTable_);
  if (bonusTierTable_ != nullptr) results->addWidget(bonusTierTable_);
  results->addLayout(sortRow);
  results->addWidget(drawingTable_, 1);
  return results;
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

QLayout* CheckNumbersDialog::MakeOutputs() {
  struct OutputButton {
    const char* name;
    const char* text;
    QKeySequence::StandardKey key;
  };
  constexpr OutputButton Buttons[] = {
      {"printResults", "&Print...", QKeySequence::Print},
      {"copyResults", "&Copy", QKeySequence::Copy},
      {"saveResults", "&Save as CSV...", QKeySequence::Save},
      {"saveTickets", "&Keep as My Tickets", QKeySequence::UnknownKey},
  };
  auto* row = new QHBoxLayout;
  for (const OutputButton& entry : Buttons) {
    auto* button = new QPushButton(entry.text, this);
    button->setObjectName(entry.name);
    button->setAutoDefault(false);
    row->addWidget(button);
    if (entry.key != QKeySequence::UnknownKey)
      button->setToolTip(QKeySequence(entry.key).toString(QKeySequence::NativeText));
  }
  const auto clicked = [this](const char* name, auto action) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, action);
  };
  clicked("printResults", [this] {
    if (outputs_.prompts.askPrinter)
      outputs_.prompts.askPrinter("check-my-numbers.pdf",
                                  [this](QPagedPaintDevice& p) { PrintResults(p); });
  });
  clicked("copyResults", [this] {
    QApplication::clipboard()->setText(ResultsText('\t'));
    Tell("The summary and the tables are copied as tab-separated text.");
  });
  clicked("saveResults", [this] {
    if (outputs_.prompts.ask)
      outputs_.prompts.ask({UserPrompt::Kind::SaveFile,
                            "Save Results",
                            "CSV files (*.csv);;All files (*)",
                            {},
                            {},
                            "check-my-numbers.csv"},
                           [this](const PromptAnswer& answer) {
                             if (answer.choice == 0) SaveResults(answer.path);
                           });
  });
  clicked("saveTickets", [this] { SaveTickets(); });
  findChild<QPushButton*>("saveTickets")->setEnabled(static_cast<bool>(outputs_.saveTickets));
  row->addStretch(1);
  outcome_ = new QLabel(this);
  outcome_->setObjectName("outcome");
  outcome_->setWordWrap(true);
  auto* outputs = new QVBoxLayout;
  outputs->addLayout(row);
  outputs->addWidget(outcome_);
  return outputs;
}

bool CheckNumbersDialog::OutputKey(QObject* watched, const QKeyEvent& key) {
  // The keys of the views' right-click menu: Ctrl+P prints, Ctrl+C copies, Ctrl+S saves.
  struct OutputKeyRow {
    QKeySequence::StandardKey key;
    const char* button;
  };
  constexpr OutputKeyRow Keys[] = {{QKeySequence::Print, "printResults"},
                                   {QKeySequence::Copy, "copyResults"},
                                   {QKeySequence::Save, "saveResults"}};
  if (auto* field = qobject_cast<QLineEdit*>(watched);
      field != nullptr && field->hasSelectedText() && key.matches(QKeySequence::Copy))
    return false;
  for (const OutputKeyRow& row : Keys)
    if (key.matches(row.key)) {
      findChild<QPushButton*>(row.button)->click();
      return true;
    }
  return false;
}

void CheckNumbersDialog::Tell(const QString& outcome) {
  outcome_->setText(outcome);
}

std::vector<Draw> CheckNumbersDialog::CheckedTickets() const {
  std::vector<Draw> tickets;
  for (const TicketRow& row : rows_)
    if (row.reading.status == Status::Complete) tickets.push_back(row.reading.ticket);
  return tickets;
}

QString CheckNumbersDialog::ResultsText(QChar separator) const {
  QString text = TableOutput::Text(*tiers_, separator, {summary_->text(), QString()});
  if (bonusTierTable_ != nullptr) text += "\n" + TableOutput::Text(*bonusTiers_, separator);
  return text + "\n" + TableOutput::Text(*sortedDrawings_, separator);
}

void CheckNumbersDialog::PrintResults(QPagedPaintDevice& printer) const {
  std::vector<TableOutput::Captioned> tables{{"Matches per ticket", tiers_}};
  if (bonusTierTable_ != nullptr)
    tables.push_back({"Matches per ticket with the bonus", bonusTiers_});
  tables.push_back({"Drawings that matched 3 or more numbers", sortedDrawings_});
  TableOutput::Print(printer,
                     "Check My Numbers \u2014 " + QString::fromStdString(GameOf(history_).name),
                     {summary_->text()}, tables);
}

void CheckNumbersDialog::SaveResults(const std::string& path) {
  if (std::optional<std::string> error = TableOutput::Save(path, ResultsText(',')))
    return Tell(QString::fromStdString("Nothing was saved: " + path + " " + *error + "."));
  Tell(QString::fromStdString("The results are saved in " + path + "."));
}

void CheckNumbersDialog::SaveTickets() {
  const std::vector<Draw> tickets = CheckedTickets();
  if (tickets.empty()) return Tell("No ticket is complete yet: there is nothing to keep.");
  if (!outputs_.saveTickets) return;
  if (std::optional<std::string> error = outputs_.saveTickets(tickets))
    return Tell(QString::fromStdString(*error));
  Tell(QString("%1 kept in My Tickets, played from the next drawing on.")
           .arg(tickets.size() == 1 ? QString("The ticket is")
                                    : QString("The %1 tickets are").arg(tickets.size())));
}
