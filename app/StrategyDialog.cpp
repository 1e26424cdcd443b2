#include "app/StrategyDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

#include "analysis/Backtest.h"
#include "analysis/HeldOutBacktest.h"
#include "app/MatchChart.h"
#include "app/TableItems.h"
#include "app/ToolTexts.h"

namespace {

struct StrategyChoice {
  Strategy strategy;
  const char* text;
};
constexpr StrategyChoice Choices[] = {
    {Strategy::Hot, "The %1 most drawn ('HOT')"},
    {Strategy::Cold, "The %1 least drawn ('COLD')"},
    {Strategy::Overdue, "The %1 most 'OVERDUE'"},
    {Strategy::Random, "%2 at random"},
};

constexpr int DefaultSeed = 1994;
constexpr int PastDrawsWindows = 5;

}  // namespace

StrategyDialog::StrategyDialog(const DrawHistory& history, QWidget* parent)
    : QDialog(parent),
      history_(history),
      strategy_(new QComboBox(this)),
      window_(new QComboBox(this)),
      seed_(new QSpinBox(this)),
      holdout_(new QComboBox(this)),
      summary_(new QLabel(this)),
      model_(new QStandardItemModel(0, 3, this)),
      table_(new QTableView(this)),
      chart_(new MatchChart(this)) {
  setObjectName("StrategyTest");
  setWindowTitle("Test a Strategy");
  setSizeGripEnabled(true);

  strategy_->setObjectName("strategy");
  const QString k = ToolTexts::CountWord(static_cast<std::size_t>(GameOf(history).numbers));
  for (const StrategyChoice& choice : Choices)
    strategy_->addItem(
        QString(choice.text).replace("%1", k).replace("%2", k.left(1).toUpper() + k.mid(1)),
        static_cast<int>(choice.strategy));
  window_->setObjectName("window");
  for (int w = 1; w <= PastDrawsWindows; ++w)
    window_->addItem(ToolTexts::WindowName(w, &history_), w);
  holdout_->setObjectName("holdout");
  holdout_->addItem("Every drawing", 0.0);
  holdout_->addItem(QString("The last %1%, with the window chosen on the drawings before")
                        .arg(static_cast<int>(DefaultHoldOut * 100)),
                    DefaultHoldOut);
  seed_->setObjectName("seed");
  seed_->setRange(0, std::numeric_limits<int>::max());
  seed_->setValue(DefaultSeed);
  auto* form = new QFormLayout;
  form->addRow("&Strategy:", strategy_);
  form->addRow("&Draws looked at:", window_);
  form->addRow("S&eed of the random picks:", seed_);
  form->addRow("&Tested on:", holdout_);

  summary_->setObjectName("summary");
  summary_->setWordWrap(true);
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  summary_->setMinimumHeight(fontMetrics().lineSpacing() * 3);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  model_->setHorizontalHeaderLabels({"Numbers matched", "Drawings", "Expected by chance"});
  table_->setObjectName("matches");
  table_->setModel(model_);
  TableItems::SetUp(*table_, "Drawings by numbers matched");
  chart_->setObjectName("chart");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("close");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* figures = new QHBoxLayout;
  figures->addWidget(table_);
  figures->addWidget(chart_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(summary_);
  layout->addLayout(figures, 1);
  layout->addWidget(buttons);

  for (QComboBox* box : {strategy_, window_, holdout_})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  connect(seed_, &QSpinBox::valueChanged, this, [this] { Update(); });
  Update();
  table_->resizeColumnsToContents();
  table_->setMinimumWidth(table_->horizontalHeader()->length() + 2 * table_->frameWidth());
  table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 8);
  strategy_->setFocus();
}

void StrategyDialog::Update() {
  const auto strategy = static_cast<Strategy>(strategy_->currentData().toInt());
  const int window = window_->currentData().toInt();
  const double holdout = holdout_->currentData().toDouble();
  // The overdue rating always looks at 200 draws, and a held-out test chooses the window
  // itself; the seed is for random picks only.
  window_->setEnabled(strategy != Strategy::Overdue && holdout == 0);
  seed_->setEnabled(strategy == Strategy::Random);
  const auto seed = static_cast<std::uint32_t>(seed_->value());
  Backtest result;
  if (holdout > 0) {
    const HeldOutBacktest test = RunHeldOutBacktest(history_, strategy, holdout, seed);
    result = test.heldOut;
    summary_->setText(ToolTexts::HeldOutSentence(test, strategy));
  } else {
    result = RunBacktest(history_, strategy, window, seed);
    summary_->setText(ToolTexts::StrategySentence(result, strategy, window, history_.DrawCount));
  }
  model_->removeRows(0, model_->rowCount());
  for (int k = 0; k <= result.numbers; ++k)
    model_->appendRow(
        {TableItems::Number(QString::number(k), k),
         TableItems::Number(QString::number(result.matchCounts[k]), result.matchCounts[k]),
         TableItems::Number(QString::number(result.expectedCounts[k], 'f', 2),
                            result.expectedCounts[k])});
  chart_->SetCounts(result.matchCounts, result.expectedCounts, result.numbers);
}
