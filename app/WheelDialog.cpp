#include "app/WheelDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/WheelNumberList.h"
#include "app/DialogParts.h"
#include "app/ToolTexts.h"
#include "app/WheelDialogWork.h"

namespace {

using DialogParts::Words;

QString GuaranteeText(int matched, int ifDrawn, int k) {
  if (matched == k) return QString("%1/%1 full").arg(k);
  return QString("%1/%2").arg(matched).arg(ifDrawn);
}

QString Percent(double chance) {
  return QString("%1%").arg(100 * chance, 0, 'f', 2);
}

QString ChanceText(double chance) {
  if (chance <= 0) return "never";
  return ToolTexts::OddsText(1 / chance) + " (" + Percent(chance) + ")";
}

}  // namespace

WheelDialog::WheelDialog(const Game& game, ToMyTickets toMyTickets, QWidget* parent)
    : QDialog(parent),
      game_(game),
      toMyTickets_(std::move(toMyTickets)),
      numbers_(new QLineEdit(this)),
      guarantee_(new QComboBox(this)),
      price_(new QLineEdit("1.00", this)),
      make_(new QPushButton("&Make the Wheel", this)),
      problem_(Words(this, "problem")),
      summary_(Words(this, "summary")),
      cost_(Words(this, "cost")),
      oddsText_(Words(this, "odds")),
      note_(Words(this, "note")),
      model_(new QStandardItemModel(0, game.numbers, this)),
      table_(DialogParts::SetsTable(this, "tickets", model_, game.numbers, "Tickets of the wheel")),
      toMine_(new QPushButton("To My &Tickets", this)) {
  setObjectName("Wheel");
  setWindowTitle("Wheel");
  setSizeGripEnabled(true);
  const int k = game.numbers;

  auto* intro = Words(this, "intro");
  intro->setText(QString("Choose %1 to %2 numbers of 1..%3 and a guarantee T/M: whenever M of the "
                         "drawn numbers are among yours, one ticket at least holds T of them.")
                     .arg(k)
                     .arg(MostWheelNumbers)
                     .arg(game.of));
  numbers_->setObjectName("numbers");
  numbers_->setPlaceholderText("e.g. 3 9 14 17 22 25 29 30 or 3-9-14-... or 3,9,14,...");
  guarantee_->setObjectName("guarantee");
  for (int ifDrawn = 2; ifDrawn <= k; ++ifDrawn)
    for (int matched = 2; matched <= ifDrawn; ++matched)
      guarantee_->addItem(GuaranteeText(matched, ifDrawn, k), QList<QVariant>{matched, ifDrawn});
  guarantee_->setCurrentIndex(std::min(2, guarantee_->count() - 1));  // 3/3 where there is one
  price_->setObjectName("price");
  auto* prices = new QDoubleValidator(0, 1e6, 2, price_);
  prices->setLocale(QLocale::c());
  prices->setNotation(QDoubleValidator::StandardNotation);
  price_->setValidator(prices);
  make_->setObjectName("make");
  auto* form = new QFormLayout;
  form->addRow("&Chosen numbers:", numbers_);
  form->addRow("&Guarantee T/M:", guarantee_);
  form->addRow("&Price of a ticket:", price_);

  auto* buttons = DialogParts::CloseAndToMyTickets(*this, toMine_);
  connect(toMine_, &QPushButton::clicked, this, [this] {
    if (wheel_ && toMyTickets_) toMyTickets_(wheel_->tickets);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(make_, 0, Qt::AlignLeft);
  layout->addWidget(problem_);
  layout->addWidget(summary_);
  layout->addWidget(cost_);
  layout->addWidget(oddsText_);
  layout->addWidget(note_);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);

  connect(numbers_, &QLineEdit::textChanged, this, [this] { Check(); });
  connect(guarantee_, &QComboBox::currentIndexChanged, this, [this] { Check(); });
  connect(price_, &QLineEdit::textChanged, this, [this] { ShowCost(); });
  connect(make_, &QPushButton::clicked, this, [this] { Make(); });
  connect(numbers_, &QLineEdit::returnPressed, this, [this] {
    if (make_->isEnabled()) Make();
  });
  Check();
  setMinimumWidth(DialogParts::MinimumWidth);
  numbers_->setFocus();
}

void WheelDialog::reject() {
  if (!working_) QDialog::reject();
}

WheelRequest WheelDialog::Request() const {
  WheelRequest request;
  request.numbers = ReadNumberList(numbers_->text().toStdString(), game_.of).numbers;
  request.k = game_.numbers;
  request.highest = game_.of;
  const QList<QVariant> pair = guarantee_->currentData().toList();
  request.guarantee = {pair.value(0).toInt(), pair.value(1).toInt()};
  return request;
}

void WheelDialog::Check() {
  const WheelNumberList list = ReadNumberList(numbers_->text().toStdString(), game_.of);
  std::optional<std::string> problem;
  if (numbers_->text().trimmed().isEmpty())
    problem = "Type the numbers you choose.";
  else if (!list.problem.empty())
    problem = list.problem;
  else
    problem = WheelProblem(Request());
  problem_->setText(problem ? QString::fromStdString(*problem) : QString());
  problem_->setVisible(problem.has_value());
  make_->setEnabled(!problem);
}

void WheelDialog::Make() {
  const WheelRequest request = Request();
  if (working_ || WheelProblem(request)) return;
  std::optional<Wheel> made;
  WheelOdds odds;
  make_->setEnabled(false);
  working_ = true;
  WorkAwayFromScreen(
      this, "Looking for a wheel of few tickets...", true, [&](const std::atomic<bool>& stop) {
        made = MakeWheel(request, [&](std::size_t) { return !stop; });
        if (made)
          odds = OddsOfWheel(made->tickets, made->numbers, request.k, request.highest,
                             request.guarantee.matched, request.guarantee.ifDrawn);
      });
  working_ = false;
  make_->setEnabled(true);
  wheel_ = std::move(made);
  odds_ = odds;
  model_->removeRows(0, model_->rowCount());
  toMine_->setEnabled(wheel_ && !wheel_->tickets.empty());
  if (!wheel_) {
    summary_->setText("No wheel: the tickets found failed their check, so none is shown.");
    for (QLabel* label : {cost_, oddsText_, note_}) label->clear();
    return;
  }
  DialogParts::FillSets(*model_, wheel_->tickets);
  const auto [t, m] = wheel_->guarantee;
  const int v = static_cast<int>(wheel_->numbers.size());
  summary_->setText(QString("%1 tickets of your %2 numbers; no wheel with this guarantee can have "
                            "fewer than %3. Every %4 of your numbers was checked against them: "
                            "if %4 are drawn, one ticket at least holds %5.")
                        .arg(wheel_->tickets.size())
                        .arg(v)
                        .arg(wheel_->lowerBound)
                        .arg(m)
                        .arg(t));
  const qsizetype tickets = static_cast<qsizetype>(wheel_->tickets.size());
  oddsText_->setText(
      QString("The chance of a ticket with %1 or more numbers matched in one drawing: the wheel "
              "%2; %3 tickets picked at random %4.")
          .arg(t)
          .arg(ChanceText(odds_.wheel))
          .arg(tickets)
          .arg(ChanceText(odds_.random)));
  note_->setText(
      t == m ? QString("A wheel does not change the odds of any one ticket; it spreads your "
                       "tickets so that %1 of your numbers drawn always pays once.")
                   .arg(t)
             : QString("A wheel does not change the odds of any one ticket; it spreads your "
                       "tickets so that %1 of your numbers drawn always pays a %2 match once.")
                   .arg(m)
                   .arg(t));
  ShowCost();
  DialogParts::GrowToFit(*this);
}

void WheelDialog::ShowCost() {
  if (!wheel_) return;
  bool ok = false;
  const double price = price_->text().toDouble(&ok);
  const double each = ok ? price : 0;
  cost_->setText(QString("Cost of one drawing: %1 tickets x %2 = %3.")
                     .arg(wheel_->tickets.size())
                     .arg(each, 0, 'f', 2)
                     .arg(each * static_cast<double>(wheel_->tickets.size()), 0, 'f', 2));
}
