#include "app/MyTicketsDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "analysis/TicketResults.h"
#include "app/MyTicketsEntry.h"
#include "app/TableItems.h"
#include "app/TicketCsv.h"
#include "app/ToolTexts.h"
#include "store/FileReading.h"
#include "store/HistoryFile.h"
#include "store/TicketTable.h"

namespace {

constexpr const char* CsvFiles = "CSV files (*.csv);;Text files (*.txt);;All files (*)";

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

MyTicketsDialog::MyTicketsDialog(const DrawHistory& history, TicketPlace place,
                                 DialogPrompts prompts, QWidget* parent)
    : QDialog(parent),
      history_(history),
      place_(std::move(place)),
      prompts_(std::move(prompts)),
      model_(new QStandardItemModel(this)),
      table_(new QTableView(this)),
      results_(new QStandardItemModel(this)),
      resultTable_(new QTableView(this)),
      entry_(new MyTicketsEntry(history, this)),
      message_(new QLabel(this)) {
  setObjectName("MyTickets");
  setWindowTitle("My Tickets");
  setSizeGripEnabled(true);
  const Game& game = GameOf(history);
  auto* intro = new QLabel(
      QString("Your tickets of %1. Every import, update or drawing entered says what the "
              "tickets played for it matched.")
          .arg(QString::fromStdString(game.name)),
      this);
  intro->setObjectName("intro");
  intro->setWordWrap(true);
  table_->setObjectName("tickets");
  table_->setModel(model_);
  TableItems::SetUp(*table_, "Your tickets");
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setMinimumWidth(fontMetrics().averageCharWidth() * 90);
  resultTable_->setObjectName("results");
  resultTable_->setModel(results_);
  TableItems::SetUp(*resultTable_, "The selected ticket's drawings");
  message_->setObjectName("message");
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  QPushButton* add = Button(this, "add", "&Add");
  QPushButton* change = Button(this, "change", "C&hange");
  QPushButton* remove = Button(this, "remove", "&Remove");
  QPushButton* import = Button(this, "import", "&Import...");
  QPushButton* exportButton = Button(this, "export", "&Export...");
  QPushButton* print = Button(this, "print", "&Print...");
  QPushButton* copy = Button(this, "copy", "Cop&y");
  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(change, &QPushButton::clicked, this, [this] { Change(); });
  connect(remove, &QPushButton::clicked, this, [this] { Remove(); });
  connect(import, &QPushButton::clicked, this, [this] {
    if (prompts_.ask)
      prompts_.ask({UserPrompt::Kind::OpenFile, "Import Tickets", CsvFiles, {}, {}},
                   [this](const PromptAnswer& answer) {
                     if (answer.choice == 0) ImportFrom(answer.path);
                   });
  });
  connect(exportButton, &QPushButton::clicked, this, [this] {
    if (prompts_.ask)
      prompts_.ask({UserPrompt::Kind::SaveFile, "Export Tickets", CsvFiles, {}, {}, "tickets.csv"},
                   [this](const PromptAnswer& answer) {
                     if (answer.choice == 0) ExportTo(answer.path);
                   });
  });
  connect(print, &QPushButton::clicked, this, [this] {
    if (prompts_.askPrinter)
      prompts_.askPrinter("tickets.pdf", [this](QPagedPaintDevice& p) { Print(p); });
  });
  connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
  auto* printKey = new QShortcut(QKeySequence::Print, this);
  connect(printKey, &QShortcut::activated, print, &QPushButton::click);
  for (QPushButton* button : {add, change, remove, import, exportButton, print, copy})
    button->setEnabled(place_.path.has_value() || button == print || button == copy);

  auto* editing = new QVBoxLayout;
  editing->addWidget(entry_);
  for (QPushButton* button : {add, change, remove}) editing->addWidget(button);
  editing->addStretch(1);
  auto* files = new QHBoxLayout;
  for (QPushButton* button : {import, exportButton, print, copy}) files->addWidget(button);
  files->addStretch(1);
  auto* list = new QVBoxLayout;
  list->addWidget(table_, 2);
  list->addLayout(files);
  list->addWidget(new QLabel("The selected ticket's drawings, newest first:", this));
  list->addWidget(resultTable_, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(list, 1);
  columns->addLayout(editing);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("close");
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(columns, 1);
  layout->addWidget(message_);
  layout->addWidget(buttons);

  Reload();
  if (!place_.path) Tell(place_.error);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (const Ticket* ticket = Selected()) entry_->Show(*ticket);
    ShowResults();
  });
  ShowResults();
  entry_->Numbers()->setFocus();
}

QString MyTicketsDialog::Message() const {
  return message_->text();
}

void MyTicketsDialog::Tell(const std::string& message) {
  message_->setText(QString::fromStdString(message));
}

const Ticket* MyTicketsDialog::Selected() const {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid() || current.row() >= static_cast<int>(tickets_.size())) return nullptr;
  return &tickets_[static_cast<std::size_t>(current.row())];
}

void MyTicketsDialog::Reload() {
  const Game& game = GameOf(history_);
  const bool bonus = TicketHasBonus(game);
  tickets_.clear();
  if (place_.path) {
    KeptTickets kept = ReadKeptTickets(*place_.path, game);
    if (kept.error) Tell(*kept.error);
    tickets_ = std::move(kept.tickets);
  }
  model_->clear();
  QStringList headers{"Id", "Name", "Numbers"};
  if (bonus) headers << "Bonus";
  headers << "From"
          << "Drawings"
          << "Played"
          << "Best match";
  model_->setHorizontalHeaderLabels(headers);
  const GameCalendar& calendar = CalendarOf(history_);
  for (const Ticket& ticket : tickets_) {
    const std::vector<TicketResult> results = ResultsOf(history_, ticket);
    int best = 0;
    for (const TicketResult& result : results) best = std::max(best, result.matches);
    QList<QStandardItem*> row{
        TableItems::Number(QString::number(ticket.id), static_cast<qlonglong>(ticket.id)),
        TableItems::Text(QString::fromStdString(ticket.name)),
        TableItems::Text(QString::fromStdString(TicketNumbersText(ticket.numbers)))};
    if (bonus) row << TableItems::Text(QString::fromStdString(TicketBonusText(ticket.numbers)));
    row << TableItems::Text(QString::fromStdString(IsoDrawingText(calendar, ticket.from)))
        << TableItems::Text(ticket.drawings == 0 ? QString("every drawing")
                                                 : QString::number(ticket.drawings))
        << TableItems::Number(QString::number(results.size()), static_cast<int>(results.size()))
        << TableItems::Text(results.empty() ? QString("not drawn yet")
                                            : QString("%1 of %2").arg(best).arg(game.numbers));
    model_->appendRow(row);
  }
  table_->resizeColumnsToContents();
}

void MyTicketsDialog::ShowResults() {
  const Game& game = GameOf(history_);
  results_->clear();
  QStringList headers{"Date", "How many", "Numbers matched"};
  if (game.bonusNumbers > 0) headers << "Bonus matched";
  results_->setHorizontalHeaderLabels(headers);
  const Ticket* ticket = Selected();
  if (ticket == nullptr) return;
  const std::vector<TicketResult> results = ResultsOf(history_, *ticket);
  for (auto result = results.rbegin(); result != results.rend(); ++result) {
    const Draw& draw =
        history_.DrawArchive[static_cast<std::size_t>(result->index - history_.Origin)];
    QStringList matched;
    for (auto n : ticket->numbers.Numbers())
      if (draw.Contains(n)) matched << QString::number(n);
    QList<QStandardItem*> row{
        TableItems::Text(QString::fromStdString(DrawingDateText(history_, result->index)),
                         result->index),
        TableItems::Number(QString::number(result->matches), result->matches),
        TableItems::Text(matched.join(", "))};
    if (game.bonusNumbers > 0)
      row << TableItems::Number(QString::number(result->bonusMatched), result->bonusMatched);
    results_->appendRow(row);
  }
  resultTable_->resizeColumnsToContents();
}

bool MyTicketsDialog::Write(const std::function<std::optional<std::string>(TicketTable&)>& change) {
  TicketTable::Opened opened =
      TicketTable::Open(*place_.path, GameOf(history_), TicketTable::Access::ReadWrite);
  std::optional<std::string> error = opened.table ? change(*opened.table) : opened.error;
  if (error) {
    Tell(*error);
    return false;
  }
  Reload();
  return true;
}

void MyTicketsDialog::Add() {
  const MyTicketsEntry::Typed typed = entry_->Read();
  if (!typed.ticket) return Tell(typed.error);
  std::vector<Ticket> added{*typed.ticket};
  if (!Write([&added](TicketTable& table) { return table.Add(added); })) return;
  table_->selectRow(model_->rowCount() - 1);
  Tell("Added ticket " + std::to_string(added[0].id) + ": " + TicketNumbersText(added[0].numbers) +
       ".");
}

void MyTicketsDialog::Change() {
  const Ticket* selected = Selected();
  if (selected == nullptr) return Tell("Select the ticket to change first.");
  MyTicketsEntry::Typed typed = entry_->Read();
  if (!typed.ticket) return Tell(typed.error);
  typed.ticket->id = selected->id;
  const int row = table_->currentIndex().row();
  if (!Write([&typed](TicketTable& table) { return table.Change(*typed.ticket); })) return;
  table_->selectRow(row);
  Tell("Changed ticket " + std::to_string(typed.ticket->id) + ".");
}

void MyTicketsDialog::Remove() {
  const Ticket* selected = Selected();
  if (selected == nullptr) return Tell("Select the ticket to remove first.");
  const std::int64_t id = selected->id;
  const std::string numbers = TicketNumbersText(selected->numbers);
  if (!prompts_.ask) return RemoveNow(id, numbers);
  prompts_.ask({UserPrompt::Kind::Question,
                "Remove Ticket",
                "Remove ticket " + std::to_string(id) + ", " + numbers + "?",
                "Its numbers are gone from My Tickets then; the drawings stay as they are.",
                {"Remove"}},
               [this, id, numbers](const PromptAnswer& answer) {
                 if (answer.choice == 0) RemoveNow(id, numbers);
               });
}

void MyTicketsDialog::RemoveNow(std::int64_t id, const std::string& numbers) {
  if (!Write([id](TicketTable& table) { return table.Remove(id); })) return;
  Tell("Removed ticket " + std::to_string(id) + ": " + numbers + ".");
}

void MyTicketsDialog::ImportFrom(const std::string& path) {
  const FileContents contents = ReadFileBounded(path, 16 * 1024 * 1024);
  if (!contents.bytes) return Tell(path + " " + contents.problem);
  TicketsRead read = ReadTicketsCsv(*contents.bytes, CalendarOf(history_), NextDrawingOf(history_));
  if (!read.error.empty()) return Tell(path + ": " + read.error + ". No ticket was added.");
  if (!Write([&read](TicketTable& table) { return table.Add(read.tickets); })) return;
  Tell("Added " + std::to_string(read.tickets.size()) +
       (read.tickets.size() == 1 ? " ticket" : " tickets") + " from " + path + ".");
}

void MyTicketsDialog::ExportTo(const std::string& path) {
  const std::string text = TicketsCsv(tickets_, CalendarOf(history_));
  if (std::optional<std::string> error = TableOutput::Save(path, QString::fromStdString(text)))
    return Tell("The tickets were not exported: " + path + " " + *error + ".");
  Tell("Exported " + std::to_string(tickets_.size()) +
       (tickets_.size() == 1 ? " ticket" : " tickets") + " to " + path + ".");
}

void MyTicketsDialog::Print(QPagedPaintDevice& printer) const {
  TableOutput::Print(printer, "My Tickets \u2014 " + QString::fromStdString(GameOf(history_).name),
                     {}, {{QString(), model_}});
}

void MyTicketsDialog::Copy() const {
  QApplication::clipboard()->setText(TableOutput::Text(*model_, '\t'));
}
