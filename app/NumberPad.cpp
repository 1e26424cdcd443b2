#include "app/NumberPad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int Columns = 10;
}  // namespace

NumberPad::NumberPad(QWidget* parent, int highest)
    : QWidget(parent), box_(new QGroupBox(this)), highest_(highest) {
  auto* grid = new QGridLayout(box_);
  grid->setSpacing(2);
  for (int n = 1; n <= highest_; ++n) {
    auto* button = new QToolButton(box_);
    button->setText(QString::number(n));
    button->setObjectName(QString("pick%1").arg(n));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(button->fontMetrics().horizontalAdvance("000") + 12,
                           button->fontMetrics().height() + 10);
    connect(button, &QToolButton::clicked, this, [this, n] {
      if (pick_) pick_(n);
    });
    grid->addWidget(button, (n - 1) / Columns, (n - 1) % Columns);
    buttons_[n] = button;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box_);
}

void NumberPad::SetTitle(const QString& title) {
  box_->setTitle(title);
}

void NumberPad::Show(const std::set<int>& picked) {
  for (int n = 1; n <= highest_; ++n) buttons_[n]->setChecked(picked.count(n) > 0);
}
