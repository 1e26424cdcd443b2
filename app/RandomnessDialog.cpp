#include "app/RandomnessDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/LongestAbsence.h"
#include "analysis/RandomnessTest.h"
#include "app/BatteryTexts.h"
#include "app/ResidualBarDelegate.h"
#include "app/TableItems.h"
#include "app/ToolTexts.h"

namespace {

enum Column {
  NumberColumn,
  CountColumn,
  ExpectedColumn,
  ResidualColumn,
  BarColumn,
  SkipColumn,
  ChanceColumn,
  ColumnCount
};

constexpr const char* Headers[ColumnCount] = {"Number",
                                              "Drawn",
                                              "Expected",
                                              "Residual",
                                              "Below or above expected",
                                              "Draws since",
                                              "Chance of so long an absence"};

// The battery's tests by the names the dialog gives them, in BatteryTests' order.
constexpr const char* TestTitles[] = {
    "Frequency", "Pairs", "Gaps", "Sums", "Odd and even", "Low and high", "Consecutive numbers"};
static_assert(std::size(TestTitles) == std::size(BatteryTests));

QLabel* SentenceLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QString Percent(double chance) {
  if (chance < 0.001) return "under 0.1%";
  return QString::number(chance * 100, 'f', chance < 0.1 ? 1 : 0) + "%";
}

}  // namespace

RandomnessDialog::RandomnessDialog(const DrawHistory& history, int window, QWidget* parent)
    : QDialog(parent),
      history_(history),
      window_(new QComboBox(this)),
      summary_(new QLabel(this)),
      figures_(new QLabel(this)),
      global_(SentenceLabel(this, "global")),
      absence_(SentenceLabel(this, "absence")),
      model_(new QStandardItemModel(0, ColumnCount, this)),
      table_(new QTableView(this)) {
  setObjectName("RandomnessTest");
  setWindowTitle("Randomness Test");
  setSizeGripEnabled(true);

  summary_->setObjectName("summary");
  summary_->setWordWrap(true);
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  summary_->setMinimumHeight(fontMetrics().lineSpacing() * 3);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  figures_->setObjectName("figures");
  figures_->setWordWrap(true);
  figures_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  window_->setObjectName("window");
  for (int w = 1; w <= WholeArchiveWindow; ++w)
    window_->addItem(ToolTexts::WindowName(w, &history_), w);
  auto* form = new QFormLayout;
  form->addRow("&Draws:", window_);

  for (int c = 0; c < ColumnCount; ++c)
    model_->setHorizontalHeaderItem(c, new QStandardItem(Headers[c]));
  auto* sorted = new QSortFilterProxyModel(this);
  sorted->setSourceModel(model_);
  sorted->setSortRole(TableItems::SortRole);
  table_->setObjectName("numbers");
  table_->setModel(sorted);
  table_->setSortingEnabled(true);
  table_->sortByColumn(NumberColumn, Qt::AscendingOrder);
  table_->setItemDelegateForColumn(BarColumn, new ResidualBarDelegate(table_));
  TableItems::SetUp(*table_, "Numbers");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("close");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* tests = new QGroupBox("Tests of a fair draw", this);
  tests->setObjectName("tests");
  auto* grid = new QGridLayout(tests);
  for (std::size_t t = 0; t < std::size(BatteryTests); ++t) {
    const QString name = QString::fromUtf8(BatteryTests[t].name.data(),
                                           static_cast<qsizetype>(BatteryTests[t].name.size()));
    auto* title = new QLabel(TestTitles[t], tests);
    title->setObjectName("title-" + name);
    sentences_[t] = SentenceLabel(tests, "test-" + name);
    grid->addWidget(title, static_cast<int>(t), 0, Qt::AlignTop);
    grid->addWidget(sentences_[t], static_cast<int>(t), 1);
  }
  grid->addWidget(global_, static_cast<int>(std::size(BatteryTests)), 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(form);
  layout->addWidget(figures_);
  layout->addWidget(tests);
  layout->addWidget(absence_);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);

  // The absence runs to the last drawing, whatever the window.
  absence_->setText(
      BatteryTexts::AbsenceSentence(LongestCurrentAbsence(history_), GameOf(history_).of));
  ChooseWindow(window);
  connect(window_, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  Update();
  table_->resizeColumnsToContents();
  // Wide enough for every column, tall enough for a dozen numbers.
  const int width = table_->horizontalHeader()->length() +
                    table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
  table_->setMinimumSize(width, table_->verticalHeader()->defaultSectionSize() * 13);
  window_->setFocus();
}

int RandomnessDialog::ChosenWindow() const {
  return window_->currentData().toInt();
}

void RandomnessDialog::ChooseWindow(int window) {
  window_->setCurrentIndex(std::clamp(window, 1, WholeArchiveWindow) - 1);
}

void RandomnessDialog::Update() {
  const int window = ChosenWindow();
  RandomnessTest test = TestRandomness(history_, window);
  const BatteryVerdict battery = RunBattery(SampleOfWindow(history_, window), AllBatteryTests());
  // The frequency test's p-value, simulated where the chi-square law is too rough.
  test.pValue = battery.tests.front().pValue;
  for (std::size_t t = 0; t < sentences_.size(); ++t)
    sentences_[t]->setText(
        BatteryTexts::TestSentence(BatteryTests[t].test, battery.tests[t], GameOf(history_).of));
  global_->setText(BatteryTexts::GlobalSentence(battery));
  summary_->setText(ToolTexts::RandomnessSentence(test, window, &history_));
  figures_->setText(
      QString("Chi-square %1 with %2 degrees of freedom, %3, from %4 draws of %5 "
              "different numbers each.")
          .arg(QString::number(test.statistic, 'f', 2))
          .arg(test.degreesOfFreedom)
          .arg(ToolTexts::PValueText(test.pValue) +
               (battery.tests.front().method == PValueMethod::Simulated
                    ? " (simulated: too few draws for the chi-square law)"
                    : ""))
          .arg(test.draws)
          .arg(ToolTexts::CountWord(static_cast<std::size_t>(GameOf(history_).numbers))));
  model_->removeRows(0, model_->rowCount());
  for (const NumberFit& fit : test.numbers) {
    QList<QStandardItem*> row;
    row << TableItems::Number(QString::number(fit.number), fit.number)
        << TableItems::Number(QString::number(fit.count), fit.count)
        << TableItems::Number(QString::number(fit.expected, 'f', 1), fit.expected)
        << TableItems::Number(QString::number(fit.residual, 'f', 2), fit.residual);
    QStandardItem* bar = TableItems::Text("", fit.residual);
    bar->setData(fit.residual, TableItems::BarRole);
    row << bar << TableItems::Number(QString::number(fit.currentSkip), fit.currentSkip)
        << TableItems::Number(Percent(fit.skipProbability), fit.skipProbability);
    model_->appendRow(row);
  }
}
