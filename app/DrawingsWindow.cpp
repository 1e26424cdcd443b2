/*
 * Shows the archive as a table whose cells carry their archive index, so sorting, filtering and
 * editing can find their drawing without relying on the row number. The constructor builds the
 * widgets and Fill lays out the rows; the number search then hides rows and never removes them. An
 * edited cell comes back through itemChanged to Edited, which parses it, saves it and draws the
 * row again from the history. Removing, copying and exporting work on the same history, and
 * results and refusals end in the one message line through Say. Writes that succeed also run the
 * callback given by the opener.
 */
#include "app/DrawingsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/DrawingsWindowEdits.h"
#include "app/KeptWindowSize.h"
#include "history/DrawCalendar.h"
#include "history/Ticket.h"
#include "store/ResultsDate.h"
#include "store/ResultsFields.h"

namespace {

constexpr KeptWindowSize KeptSize{"DrawingsWindow/size", {560, 520}};

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto default otherwise, and Return in a search field would then
  // click one of them.
  button->setAutoDefault(false);
  return button;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// Fill comes after the Make calls because it reads order_ and switches removeLast_, which they
// create. The edit signal may be connected before it, since Fill blocks the table's signals while
// it sets cells.
DrawingsWindow::DrawingsWindow(AppState& state, std::function<void()> changed,
                               DialogPrompts prompts, QWidget* parent)
    : QDialog(parent), state_(state), changed_(std::move(changed)), prompts_(std::move(prompts)) {
  setObjectName("Drawings");
  setWindowTitle("Drawings");
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeSearch());
  table_ = new QTableWidget(0, Columns, this);
  table_->setObjectName("drawings");
  table_->setHorizontalHeaderLabels({"Date", "Drawing", "Numbers", "Bonus"});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  table_->verticalHeader()->setVisible(false);
  table_->horizontalHeader()->setSectionResizeMode(NumbersColumn, QHeaderView::Stretch);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  // The filter sees key presses before the table does, which lets eventFilter replace the table's
  // own Return and Copy.
  table_->installEventFilter(this);
  layout->addWidget(table_, 1);
  message_ = new QLabel(this);
  message_->setObjectName("message");
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(message_);
  layout->addWidget(MakeRemoveQuestion());
  layout->addWidget(MakeButtons());
  connect(table_, &QTableWidget::itemChanged, this, &DrawingsWindow::Edited);

  const Game& game = GameOf(state_.History);
  // Columns a game does not use are hidden, not left out, so the Column numbers hold for every
  // game and Edited can read the bonus cell without a check.
  table_->setColumnHidden(DrawingColumn, !RowRules::Of(game).severalDrawings);
  table_->setColumnHidden(BonusColumn, game.bonusNumbers == 0);
  Fill();
  resize(KeptSize.Size());
  table_->setFocus();
}

QWidget* DrawingsWindow::MakeSearch() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  dateSearch_ = new QLineEdit(row);
  dateSearch_->setObjectName("findDate");
  dateSearch_->setPlaceholderText("a date, e.g. 6/30/1997");
  auto* dateLabel = new QLabel("Go to &date:", row);
  dateLabel->setBuddy(dateSearch_);
  connect(dateSearch_, &QLineEdit::returnPressed, this, &DrawingsWindow::GoToDate);
  auto* go = Button("&Go", "goToDate", row);
  connect(go, &QPushButton::clicked, this, &DrawingsWindow::GoToDate);
  numberSearch_ = new QLineEdit(row);
  numberSearch_->setObjectName("findNumbers");
  numberSearch_->setPlaceholderText("e.g. 7 27");
  auto* numbersLabel = new QLabel("&Holding:", row);
  numbersLabel->setBuddy(numberSearch_);
  connect(numberSearch_, &QLineEdit::textChanged, this, &DrawingsWindow::FilterByNumbers);
  order_ = new QComboBox(row);
  order_->setObjectName("order");
  // The items go in before the connection below: the first one changes the current index, which
  // would run Fill while table_ is still null.
  order_->addItems({"Newest First", "Oldest First"});
  // Hidden rows are remembered by position, not by drawing, so after a new order the filter has to
  // be applied again or it would hide the wrong drawings.
  connect(order_, &QComboBox::currentIndexChanged, this, [this] {
    Fill();
    FilterByNumbers();
  });
  for (QWidget* widget : std::initializer_list<QWidget*>{dateLabel, dateSearch_, go, numbersLabel,
                                                         numberSearch_, order_})
    layout->addWidget(widget);
  return row;
}

QWidget* DrawingsWindow::MakeButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* copy = Button("&Copy", "copy", row);
  connect(copy, &QPushButton::clicked, this, &DrawingsWindow::CopyChosen);
  auto* exportButton = Button("&Export...", "export", row);
  connect(exportButton, &QPushButton::clicked, this, &DrawingsWindow::ExportAsked);
  removeLast_ = Button("&Remove Last Drawing...", "removeLast", row);
  connect(removeLast_, &QPushButton::clicked, this, &DrawingsWindow::AskRemove);
  auto* close = Button("Close", "close", row);
  // reject ends in done, so closing by this button keeps the window's size too.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(copy);
  layout->addWidget(exportButton);
  layout->addWidget(removeLast_);
  layout->addStretch(1);
  layout->addWidget(close);
  return row;
}

QWidget* DrawingsWindow::MakeRemoveQuestion() {
  removeQuestion_ = new QWidget(this);
  removeQuestion_->setObjectName("removeQuestion");
  auto* layout = new QHBoxLayout(removeQuestion_);
  layout->setContentsMargins(0, 0, 0, 0);
  removeText_ = new QLabel(removeQuestion_);
  removeText_->setObjectName("removeText");
  removeText_->setWordWrap(true);
  auto* remove = Button("Remove It", "removeConfirm", removeQuestion_);
  connect(remove, &QPushButton::clicked, this, &DrawingsWindow::Remove);
  auto* keep = Button("&Keep It", "removeKeep", removeQuestion_);
  connect(keep, &QPushButton::clicked, this, [this] {
    removeQuestion_->hide();
    Say("The last drawing is kept.");
    table_->setFocus();
  });
  layout->addWidget(removeText_, 1);
  layout->addWidget(remove);
  layout->addWidget(keep);
  // The question is a row of the window itself, out of sight until AskRemove fills in its text.
  removeQuestion_->hide();
  return removeQuestion_;
}

// Lays out the whole table again from the history in use. Rows hidden by a search are not shown
// again here, so callers that change the order or the count run FilterByNumbers afterwards.
void DrawingsWindow::Fill() {
  // Without the blocker each cell set would raise itemChanged and be taken by Edited for something
  // typed.
  const QSignalBlocker blocker(table_);
  const int count = state_.History.DrawCount;
  table_->clearContents();
  table_->setRowCount(count);
  const bool newest = order_->currentIndex() == 0;
  // With 5 drawings and the newest first, row 0 shows index 4 and row 4 shows index 0; with the
  // oldest first, row and index are equal.
  for (int row = 0; row < count; ++row) ShowRow(row, newest ? count - 1 - row : row);
  table_->resizeColumnToContents(DateColumn);
  table_->resizeColumnToContents(DrawingColumn);
  table_->resizeColumnToContents(BonusColumn);
  table_->scrollToTop();
  // This is the same limit RemoveLastDrawing checks, so the button is off when a removal would be
  // refused.
  removeLast_->setEnabled(count > MinimumDrawCount);
}

// Puts new cells in one row, read from the history. Fill uses it for every row, and Edited uses it
// to bring back the stored numbers after a refusal or to show a saved drawing in its usual form.
void DrawingsWindow::ShowRow(int row, int index) {
  const QSignalBlocker blocker(table_);
  const DrawHistory& history = state_.History;
  const Draw& draw = history.DrawArchive[static_cast<std::size_t>(index)];
  const GameCalendar& calendar = CalendarOf(history);
  // The calendar counts drawings from its own start while the archive begins at Origin, hence the
  // sum: with Origin 100, archive index 3 is calendar drawing 103.
  const QString texts[Columns] = {Text(ArchiveDateText(history, index)),
                                  Text(calendar.DrawingName(history.Origin + index)),
                                  Text(TicketNumbersText(draw)), Text(TicketBonusText(draw))};
  for (int column = 0; column < Columns; ++column) {
    auto* item = new QTableWidgetItem(texts[column]);
    // Date and drawing name follow from the index through the calendar, so only the numbers and
    // the bonus can be typed over.
    if (column == DateColumn || column == DrawingColumn)
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // Each cell carries the archive index, which stays right in either order.
    item->setData(Qt::UserRole, index);
    table_->setItem(row, column, item);
  }
}

// Undoes the mapping of Fill; counting from the end is its own inverse. With 5 rows and the newest
// first, index 4 gives row 0 and index 1 gives row 3.
int DrawingsWindow::RowOf(int index) const {
  const int count = table_->rowCount();
  if (index < 0 || index >= count) return -1;
  return order_->currentIndex() == 0 ? count - 1 - index : index;
}

// A row hidden by the number search can still be selected, so it is skipped here: what is copied
// or exported is what can be seen. The selection comes in no promised order, which is why the
// indexes are sorted.
std::vector<int> DrawingsWindow::ChosenDrawings() const {
  std::vector<int> indexes;
  for (const QModelIndex& row : table_->selectionModel()->selectedRows())
    if (!table_->isRowHidden(row.row()))
      indexes.push_back(table_->item(row.row(), DateColumn)->data(Qt::UserRole).toInt());
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

QString DrawingsWindow::Message() const {
  return message_->text();
}

// Each call replaces the text and colour of the one before, so in a method that speaks more than
// once, directly or through FilterByNumbers, the last call is what stays. An empty style sheet
// gives back the normal colour.
void DrawingsWindow::Say(const QString& text, bool refusal) {
  message_->setText(text);
  message_->setStyleSheet(refusal ? "color: #b00000" : "");
}

void DrawingsWindow::GoToDate() {
  const std::string typed = dateSearch_->text().trimmed().toStdString();
  // A read without a date may carry a reason of its own; the general hint with its examples is
  // used only when there is none.
  const DateRead read = ReadDateText(typed);
  if (!read.date)
    return Say(Text(read.problem.empty() ? "\"" + typed +
                                               "\" is no date; type one such as 1997-06-30, "
                                               "6/30/1997 or Jun 30, 1997"
                                         : read.problem),
               true);
  const DrawHistory& history = state_.History;
  // NearestDrawing needs at least one drawing; with none its answer of 0 would point at nothing.
  if (history.DrawCount == 0) return;
  const int nearest = NearestDrawing(history, *read.date);
  const bool onTheDay = CalendarOf(history).DateOf(history.Origin + nearest) == *read.date;
  // Clearing the search raises textChanged, so FilterByNumbers runs at once, shows every row and
  // empties the message. It must come before the row is selected, which could otherwise be hidden,
  // and before the last Say, which would otherwise be wiped.
  numberSearch_->clear();
  const int row = RowOf(nearest);
  table_->selectRow(row);
  table_->scrollToItem(table_->item(row, DateColumn));
  table_->setFocus();
  const QString date = Text(ArchiveDateText(history, nearest));
  Say(onTheDay ? "The drawing of " + date + "."
               : "No drawing on " + Text(IsoText(*read.date)) + "; the nearest is " + date + ".");
}

// Hides the rows whose drawing lacks one of the numbers typed. It runs at every keystroke, so half
// typed input is normal here and never leaves the table empty by mistake.
void DrawingsWindow::FilterByNumbers() {
  const std::string typed = numberSearch_->text().toStdString();
  std::vector<int> wanted;
  const int highest = GameOf(state_.History).of;
  for (const std::string_view part : SplitNumbers(typed)) {
    const std::optional<int> number = ReadNumber(part);
    if (!number || *number < 1 || *number > highest) {
      Say("\"" + Text(std::string(part)) + "\" is no number of 1.." + QString::number(highest) +
              "; every drawing is shown",
          true);
      // One bad part drops the good ones as well: in a game of 1..49, "7 99" gives the refusal and
      // shows every drawing, not those holding 7.
      wanted.clear();
      break;
    }
    wanted.push_back(*number);
  }
  int shown = 0;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const int index = table_->item(row, DateColumn)->data(Qt::UserRole).toInt();
    const Draw& draw = state_.History.DrawArchive[static_cast<std::size_t>(index)];
    // With nothing wanted, all_of is true for every drawing, so an empty or refused search shows
    // all rows through this same loop.
    const bool holds =
        std::all_of(wanted.begin(), wanted.end(), [&](int n) { return draw.Contains(n); });
    table_->setRowHidden(row, !holds);
    shown += holds ? 1 : 0;
  }
  if (wanted.empty()) {
    // Only a blank field clears the message. After a refusal the field still has text, and the
    // refusal set above has to stay.
    if (typed.find_first_not_of(" ") == std::string::npos) Say({});
    return;
  }
  QStringList numbers;
  for (const int n : wanted) numbers << QString::number(n);
  // The last number is joined with "and": 7 alone gives "7", 7 and 27 give "7 and 27", and 3, 7
  // and 27 give "3, 7 and 27".
  const QString list = numbers.size() == 1 ? numbers.front()
                                           : numbers.mid(0, numbers.size() - 1).join(", ") +
                                                 " and " + numbers.back();
  Say(QString::number(shown) + (shown == 1 ? " drawing holds " : " drawings hold ") + list + ".");
}

// Handles a cell the user has changed. Row and index are taken from the item first, because
// ShowRow replaces the row's cells and setItem deletes the old ones, this item included; it must
// not be used after that.
void DrawingsWindow::Edited(QTableWidgetItem* item) {
  if (item->column() != NumbersColumn && item->column() != BonusColumn) return;
  const int row = item->row();
  const int index = item->data(Qt::UserRole).toInt();
  const DrawHistory& history = state_.History;
  const std::string date = ArchiveDateText(history, index);
  // A drawing is judged as a whole, so both cells are read whichever of them was edited.
  const TypedDrawing typed =
      ReadTypedDrawing(GameOf(history), table_->item(row, NumbersColumn)->text().toStdString(),
                       table_->item(row, BonusColumn)->text().toStdString());
  std::optional<std::string> refusal;
  DrawingSaved saved;
  // The save sits in the last condition, so it is tried only for a valid drawing that differs from
  // the stored one. Numbers typed again unchanged cause no write and no message, only a fresh row
  // in the usual spacing.
  if (!typed.problem.empty())
    refusal = "The drawing of " + date + " is left as it was: " + typed.problem + ".";
  else if (typed.draw == history.DrawArchive[static_cast<std::size_t>(index)])
    return ShowRow(row, index);
  else if (saved = SaveCorrection(state_, index, typed.draw); saved.error)
    refusal = "The drawing of " + date + " is left as it was. " + *saved.error;
  // The history has changed only if the save succeeded, so drawing the row from it shows the new
  // numbers after a save and the old ones after a refusal.
  ShowRow(row, index);
  if (refusal) return Say(Text(*refusal), true);
  if (changed_) changed_();
  std::string said = "Saved the drawing of " + date + ": " + NumbersText(typed.draw) + ".";
  if (!saved.ticketNews.empty()) said += " " + saved.ticketNews;
  Say(Text(said));
}

void DrawingsWindow::AskRemove() {
  const DrawHistory& history = state_.History;
  const int last = history.DrawCount - 1;
  // The button that leads here is enabled only above the minimum count, so there is a last drawing
  // to name.
  removeText_->setText(Text("Remove the last drawing, " + ArchiveDateText(history, last) + " (" +
                            NumbersText(history.DrawArchive.back()) + "), from the history?"));
  removeQuestion_->show();
  // The focus goes to the button that keeps the drawing, so a key pressed without thought does not
  // remove it.
  removeQuestion_->findChild<QPushButton*>("removeKeep")->setFocus();
}

void DrawingsWindow::Remove() {
  removeQuestion_->hide();
  // The date is read before the removal; afterwards the same expression would name the drawing
  // before it.
  const std::string last = ArchiveDateText(state_.History, state_.History.DrawCount - 1);
  if (std::optional<std::string> error = RemoveLastDrawing(state_)) return Say(Text(*error), true);
  // With the newest first, a removal moves every drawing up one row, so all rows are laid out
  // again and then filtered. The filter may put its own count in the message, which the last Say
  // replaces.
  Fill();
  FilterByNumbers();
  table_->setFocus();
  if (changed_) changed_();
  Say(Text("Removed the drawing of " + last + "."));
}

void DrawingsWindow::CopyChosen() {
  const std::vector<int> chosen = ChosenDrawings();
  if (chosen.empty()) return Say("Choose the drawings to copy first.", true);
  QApplication::clipboard()->setText(Text(DrawingsCsv(state_.History, chosen)));
  Say(QString("Copied %1 %2 as CSV.")
          .arg(chosen.size())
          .arg(chosen.size() == 1 ? "drawing" : "drawings"));
}

std::optional<std::string> DrawingsWindow::ExportChosen(const std::string& path) {
  const std::vector<int> chosen = ChosenDrawings();
  if (chosen.empty()) return "Choose the drawings to export first.";
  // QSaveFile writes to a temporary file and puts it in place at commit, so a failed export leaves
  // a file already at this path as it was.
  QSaveFile file(Text(path));
  const std::string text = DrawingsCsv(state_.History, chosen);
  // The steps run left to right and stop at the first that fails; a short write counts as a
  // failure, and commit is then not reached.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit())
    return "Nothing was written to " + path + ": " + file.errorString().toStdString() + ".";
  return std::nullopt;
}

void DrawingsWindow::ExportAsked() {
  // Asked before the file prompt, so nobody picks a file name only to learn that no rows were
  // chosen.
  if (ChosenDrawings().empty()) return Say("Choose the drawings to export first.", true);
  // The prompts default to an empty set, and without an ask function there is no way to get a
  // path.
  if (!prompts_.ask) return;
  prompts_.ask(
      {UserPrompt::Kind::SaveFile, "Export Drawings", "CSV files (*.csv);;All files (*)", {}, {}},
      [this](const PromptAnswer& answer) {
        // Anything but the first choice, or an answer without a path, ends the export silently.
        // Otherwise ExportChosen reads the selection afresh.
        if (answer.choice != 0 || answer.path.empty()) return;
        if (std::optional<std::string> error = ExportChosen(answer.path))
          return Say(Text(*error), true);
        Say("Exported " + QString::number(ChosenDrawings().size()) + " drawings to " +
            Text(answer.path) + ".");
      });
}

// Takes over Copy and Return for the table. Returning true keeps a key from the table; the rest
// goes on to QDialog.
bool DrawingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != table_ || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Left to itself, the table would copy only the text of the current cell, not the chosen
  // drawings as CSV.
  if (key->matches(QKeySequence::Copy)) {
    CopyChosen();
    return true;
  }
  // Return edits the numbers of the drawing at hand, as F2 does; in an open editor it is
  // the editor's.
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // An open editor's Return saves at once, not once the event loop comes round to it.
  if (QWidget* editor = table_->indexWidget(table_->currentIndex()); enter && editor != nullptr) {
    QAbstractItemDelegate* delegate = table_->itemDelegate();
    // The view listens to these two signals of its delegate. The first puts the text in the cell,
    // which runs Edited, so it must come before the second closes the editor; NoHint keeps the
    // view from opening the next cell.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    table_->setFocus();
    return true;
  }
  if (enter && table_->currentRow() >= 0) {
    // Return on the date or drawing name, which cannot be edited, opens the numbers instead; only
    // on the bonus does it stay in its column.
    const int column = table_->currentColumn() == BonusColumn ? BonusColumn : NumbersColumn;
    table_->setCurrentCell(table_->currentRow(), column);
    table_->editItem(table_->item(table_->currentRow(), column));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DrawingsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Find)) {
    dateSearch_->setFocus();
    dateSearch_->selectAll();
    return;
  }
  QDialog::keyPressEvent(event);
}

QSize DrawingsWindow::sizeHint() const {
  return KeptSize.First();
}

// Accepting, rejecting and the window's close button all pass through here, so the size is kept
// however the window is closed.
void DrawingsWindow::done(int result) {
  KeptSize.Keep(*this);
  QDialog::done(result);
}
