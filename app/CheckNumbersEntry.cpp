// The ticket entry of Check My Numbers: the ten tickets and their bonus
// numbers, read and marked as they are typed, and the number pad.
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/CheckNumbersDialog.h"
#include "app/NumberPad.h"
#include "app/ToolTexts.h"
#include "app/TypedTicket.h"

namespace {

using Status = TicketReading::Status;

}  // namespace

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
    if (TicketHasBonus(game)) {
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
    // A long message takes a second line rather than being cut off.
    row.status->setWordWrap(true);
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

bool CheckNumbersDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && OutputKey(watched, *static_cast<QKeyEvent*>(event)))
    return true;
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
  edit->setText(TypedTicket::Toggled(edit->text(), number, ", "));
  edit->setFocus();
}

void CheckNumbersDialog::ShowPad() {
  const int ticket = CurrentTicket();
  pad_->SetTitle(QString("Pick the numbers of ticket %1").arg(ticket + 1));
  pad_->Show(TypedTicket::Picked(rows_[ticket].edit->text(), GameOf(history_).of));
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
