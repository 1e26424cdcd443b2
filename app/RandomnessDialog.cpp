#include "app/RandomnessDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/RandomnessTest.h"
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

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(form);
  layout->addWidget(figures_);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);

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
  const RandomnessTest test = TestRandomness(history_, window);
  summary_->setText(ToolTexts::RandomnessSentence(test, window, &history_));
  static constexpr const char* CountWords[] = {"no",   "one",  "two", "three",
                                               "four", "five", "six", "seven"};
  figures_->setText(QString("Chi-square %1 with %2 degrees of freedom, %3, from %4 draws of %5 "
                            "different numbers each.")
                        .arg(QString::number(test.statistic, 'f', 2))
                        .arg(test.degreesOfFreedom)
                        .arg(ToolTexts::PValueText(test.pValue))
                        .arg(test.draws)
                        .arg(CountWords[GameOf(history_).numbers]));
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
