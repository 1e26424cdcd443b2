/*
 * Lets the user describe tickets by limits, counts how many sets of the game pass, and picks some
 * of them at random. Each edit of a text field runs Check, which parses the whole form through
 * Read and switches the two work buttons. Count and Pick parse it again through ReadyFilter, run
 * the search in WorkAwayFromScreen and then fill their tables. The working_ flag spans that call,
 * so no second search starts and the dialog cannot be closed meanwhile. Picked sets stay in
 * picked_ until the next pick, ready to be handed to the tickets callback.
 */
#include "app/FilterDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>
#include <span>
#include <tuple>

#include "analysis/TicketFilterScan.h"
#include "analysis/WheelNumberList.h"
#include "app/DialogParts.h"
#include "app/WheelDialogWork.h"

namespace {

using DialogParts::Words;

// The limit given to the scan for the sets it lists; the summary states how many were in fact
// listed.
constexpr std::size_t Listed = 100;

constexpr const char* Truth =
    "Every set is as likely as any other, so a filter changes which tickets you buy, not the "
    "chance of any ticket; it pays only if you would buy the passing sets anyway.";

QLineEdit* Field(QWidget* parent, const char* name, const char* example) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setPlaceholderText(example);
  return field;
}

// "A-B", or one number A for A-A; empty for no limit.
bool ReadRange(const QLineEdit& field, std::optional<FilterRange>& range) {
  const QString text = field.text().trimmed();
  // A blank field succeeds and leaves the range unset, which is how "no limit" differs from a
  // mistake.
  if (text.isEmpty()) return true;
  // Accepts "60-95", "60 - 95" and "7", but not "60-" or "-5". At most four digits a number means
  // toInt cannot overflow.
  const auto match = QRegularExpression("^([0-9]{1,4})(?:\\s*-\\s*([0-9]{1,4}))?$").match(text);
  if (!match.hasMatch()) return false;
  // A single number is both ends: "7" becomes 7-7. A range the wrong way round, such as "95-60",
  // is refused below and not swapped.
  const int low = match.captured(1).toInt();
  const int high = match.captured(2).isEmpty() ? low : match.captured(2).toInt();
  if (low > high) return false;
  range = FilterRange{low, high};
  return true;
}

QString Share(double part, double whole) {
  // An empty whole, such as a history without drawings, gives 0.00% instead of a division by zero.
  // 1 of 8 gives 12.50%.
  return QString("%1%").arg(whole > 0 ? 100 * part / whole : 0, 0, 'f', 2);
}

}  // namespace

FilterDialog::FilterDialog(const DrawHistory& history, ToMyTickets toMyTickets, QWidget* parent)
    : QDialog(parent),
      history_(history),
      toMyTickets_(std::move(toMyTickets)),
      sum_(Field(this, "sum", "A-B, e.g. 60-95")),
      odd_(Field(this, "odd", "A-B, e.g. 2-3")),
      high_(Field(this, "high", "A-B, e.g. 2-3")),
      consecutive_(Field(this, "consecutive", "A-B, e.g. 0-1")),
      decades_(new QSpinBox(this)),
      include_(Field(this, "include", "e.g. 7 or 7 21")),
      exclude_(Field(this, "exclude", "e.g. 13")),
      notDrawn_(new QCheckBox("Never drawn in the history", this)),
      count_(new QPushButton("&Count the Sets", this)),
      problem_(Words(this, "problem")),
      summary_(Words(this, "summary")),
      passing_(new QStandardItemModel(0, GameOf(history).numbers, this)),
      pickCount_(new QSpinBox(this)),
      seed_(new QSpinBox(this)),
      pick_(new QPushButton("&Pick at Random", this)),
      pickedModel_(new QStandardItemModel(0, GameOf(history).numbers, this)),
      toMine_(new QPushButton("To My &Tickets", this)) {
  setObjectName("FilterTickets");
  setWindowTitle("Filter Tickets");
  setSizeGripEnabled(true);
  const Game& game = GameOf(history);

  auto* intro = Words(this, "intro");
  intro->setText(QString("Every set of %1 numbers of 1..%2 is checked. Leave a line empty for "
                         "no limit; high numbers are those above %3, and a group of ten is "
                         "1-10, 11-20, 21-30 and so on.")
                     .arg(game.numbers)
                     .arg(game.of)
                     .arg(game.of / 2));
  decades_->setObjectName("decades");
  // The lowest value, 0, is shown as "any", and Read sets no limit for it. The top is the size of
  // a ticket, since a group cannot hold more of its numbers than that.
  decades_->setRange(0, game.numbers);
  decades_->setSpecialValueText("any");
  notDrawn_->setObjectName("notDrawn");
  auto* form = new QFormLayout;
  form->addRow("&Sum of the numbers:", sum_);
  form->addRow("&Odd numbers:", odd_);
  // The halving drops the remainder: for numbers up to 49 it gives 24, so the high numbers are
  // 25-49, one more than the low ones.
  form->addRow(QString("&High numbers (%1-%2):").arg(game.of / 2 + 1).arg(game.of), high_);
  form->addRow("Pairs of &consecutive numbers:", consecutive_);
  form->addRow("At most in one &group of ten:", decades_);
  form->addRow("&Include:", include_);
  form->addRow("&Exclude:", exclude_);
  form->addRow("", notDrawn_);
  count_->setObjectName("count");

  auto* truth = Words(this, "truth");
  truth->setText(Truth);
  auto* passingTable =
      DialogParts::SetsTable(this, "passing", passing_, game.numbers, "Passing sets");

  pickCount_->setObjectName("pickCount");
  pickCount_->setRange(1, 100);
  pickCount_->setValue(5);
  seed_->setObjectName("seed");
  // The range starts at 0, so the cast to an unsigned seed in Pick keeps the value as shown.
  seed_->setRange(0, std::numeric_limits<int>::max());
  seed_->setValue(1);
  pick_->setObjectName("pick");
  auto* picking = new QHBoxLayout;
  auto* pickWord = new QLabel("Pick", this);
  pickWord->setObjectName("pickWord");
  auto* seedWord = new QLabel("sets with the seed", this);
  seedWord->setObjectName("seedWord");
  picking->addWidget(pickWord);
  picking->addWidget(pickCount_);
  picking->addWidget(seedWord);
  picking->addWidget(seed_);
  picking->addWidget(pick_);
  picking->addStretch(1);
  auto* pickedTable =
      DialogParts::SetsTable(this, "picked", pickedModel_, game.numbers, "Sets picked at random");

  auto* buttons = DialogParts::CloseAndToMyTickets(*this, toMine_);
  // What is handed over is the last pick, even if the form has been changed since. Without a
  // callback the button does nothing.
  connect(toMine_, &QPushButton::clicked, this, [this] {
    if (!picked_.empty() && toMyTickets_) toMyTickets_(picked_);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(count_, 0, Qt::AlignLeft);
  layout->addWidget(problem_);
  layout->addWidget(summary_);
  layout->addWidget(truth);
  layout->addWidget(passingTable, 1);
  layout->addLayout(picking);
  layout->addWidget(pickedTable, 1);
  layout->addWidget(buttons);

  // Only the text fields are watched, because the spin box and the check box cannot hold anything
  // Read refuses.
  for (QLineEdit* field : {sum_, odd_, high_, consecutive_, include_, exclude_})
    connect(field, &QLineEdit::textChanged, this, [this] { Check(); });
  connect(count_, &QPushButton::clicked, this, [this] { Count(); });
  connect(pick_, &QPushButton::clicked, this, [this] { Pick(); });
  // Sets the starting state for the empty form: no problem shown and both work buttons on.
  Check();
  setMinimumWidth(DialogParts::MinimumWidth);
}

// While a search runs, closing is ignored, because the search works on locals of Count or Pick and
// on members of this dialog.
void FilterDialog::reject() {
  if (!working_) QDialog::reject();
}

// Turns the form into a filter, or returns nothing and puts the first mistake found, in form
// order, into `problem`. When it succeeds `problem` is left alone, which Check relies on to clear
// the label.
std::optional<TicketFilter> FilterDialog::Read(std::string& problem) const {
  const Game& game = GameOf(history_);
  TicketFilter filter;
  // Each row ties a field to the filter member it fills and to the name used in its error, so a
  // new range limit needs one more row here.
  const struct {
    QLineEdit* field;
    std::optional<FilterRange> TicketFilter::*range;
    const char* name;
  } ranges[] = {{sum_, &TicketFilter::sum, "The sum"},
                {odd_, &TicketFilter::odd, "The odd numbers"},
                {high_, &TicketFilter::high, "The high numbers"},
                {consecutive_, &TicketFilter::consecutive, "The consecutive pairs"}};
  for (const auto& range : ranges)
    if (!ReadRange(*range.field, filter.*range.range)) {
      problem = std::string(range.name) + " must be A-B with A <= B, or one number.";
      return std::nullopt;
    }
  if (decades_->value() > 0) filter.decades = decades_->value();
  for (auto [field, list, name] : {std::tuple{include_, &TicketFilter::include, "Include"},
                                   std::tuple{exclude_, &TicketFilter::exclude, "Exclude"}}) {
    // A blank list is skipped and stays empty in the filter, without asking the list reader about
    // it.
    if (field->text().trimmed().isEmpty()) continue;
    const WheelNumberList read = ReadNumberList(field->text().toStdString(), game.of);
    if (!read.problem.empty()) {
      problem = std::string(name) + ": " + read.problem + ".";
      return std::nullopt;
    }
    filter.*list = read.numbers;
  }
  // More required numbers than a ticket holds could never pass: seven numbers in a game of six are
  // refused here.
  if (static_cast<int>(filter.include.size()) > game.numbers) {
    problem = "Include: a ticket holds " + std::to_string(game.numbers) + " numbers.";
    return std::nullopt;
  }
  filter.notDrawn = notDrawn_->isChecked();
  return filter;
}

void FilterDialog::Check() {
  std::string problem;
  const bool good = Read(problem).has_value();
  problem_->setText(QString::fromStdString(problem));
  problem_->setVisible(!good);
  count_->setEnabled(good);
  pick_->setEnabled(good);
}

// Gives nothing while a search is running or when the form has a mistake, so Count and Pick need
// only one test. The problem text is dropped because Check already shows it.
std::optional<TicketFilter> FilterDialog::ReadyFilter() const {
  if (working_) return std::nullopt;
  std::string problem;
  return Read(problem);
}

// A view of the archive, not a copy, so the archive must not change while a search reads it.
std::span<const Draw> FilterDialog::Drawn() const {
  return {history_.DrawArchive.data(), static_cast<std::size_t>(history_.DrawCount)};
}

void FilterDialog::Count() {
  const std::optional<TicketFilter> filter = ReadyFilter();
  if (!filter) return;
  const Game& game = GameOf(history_);
  TicketFilterScan scan;
  working_ = true;
  // `scan` is filled by reference and read right below, so this relies on the call returning only
  // when the work is finished.
  WorkAwayFromScreen(this, "Checking every set...", false, [&](const std::atomic<bool>&) {
    scan = ScanTickets(*filter, game.numbers, game.of, Drawn(), Listed);
  });
  working_ = false;
  const QLocale locale = QLocale::system();
  // The first arg fills %1 to %3 in one go; each later one fills the lowest marker left, so their
  // order has to follow the sentence.
  summary_->setText(
      QString("%1 of the %2 sets pass (%3). Of the %4 drawings so far, %5 would have passed "
              "(%6). The table lists the first %7.")
          .arg(locale.toString(static_cast<qlonglong>(scan.passing)),
               locale.toString(static_cast<qlonglong>(scan.sets)),
               Share(static_cast<double>(scan.passing), static_cast<double>(scan.sets)))
          .arg(scan.historyDrawings)
          .arg(scan.historyPassing)
          .arg(Share(scan.historyPassing, scan.historyDrawings))
          .arg(scan.first.size()) +
      (filter->notDrawn ? " (No drawing of the history passes \"never drawn\".)" : ""));
  DialogParts::FillSets(*passing_, scan.first);
  DialogParts::GrowToFit(*this);
}

void FilterDialog::Pick() {
  const std::optional<TicketFilter> filter = ReadyFilter();
  if (!filter) return;
  const Game& game = GameOf(history_);
  const int count = pickCount_->value();
  const auto seed = static_cast<std::uint32_t>(seed_->value());
  std::vector<Draw> picked;
  working_ = true;
  WorkAwayFromScreen(this, "Picking passing sets...", false, [&](const std::atomic<bool>&) {
    picked = PickPassingSets(*filter, game.numbers, game.of, Drawn(), count, seed);
  });
  working_ = false;
  // Kept as draws beside the table, since the tickets button hands over these and not the text of
  // the cells.
  picked_ = std::move(picked);
  DialogParts::FillSets(*pickedModel_, picked_);
  // If no set was picked, there is nothing to hand over and the button goes off, also after an
  // earlier pick that had sets.
  toMine_->setEnabled(!picked_.empty());
}
