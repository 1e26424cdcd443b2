#include "app/MyTicketsEntry.h"

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/MyTicketsStore.h"
#include "app/NumberPad.h"
#include "app/TicketCsv.h"
#include "app/ToolTexts.h"
#include "app/TypedTicket.h"

namespace {

QDate QDateOf(const CivilDate& date) {
  return QDate(date.year, date.month, date.day);
}

}  // namespace

MyTicketsEntry::MyTicketsEntry(const DrawHistory& history, QWidget* parent)
    : QWidget(parent),
      history_(history),
      name_(new QLineEdit(this)),
      numbers_(new QLineEdit(this)),
      from_(new QDateEdit(this)),
      drawings_(new QSpinBox(this)),
      pad_(new NumberPad(this, GameOf(history).of)),
      status_(new QLabel(this)) {
  setObjectName("entry");
  const Game& game = GameOf(history);
  const GameCalendar& calendar = CalendarOf(history);
  auto* form = new QFormLayout;
  name_->setObjectName("name");
  name_->setMaxLength(static_cast<int>(TicketNameLimit));
  form->addRow("&Name:", name_);
  numbers_->setObjectName("numbers");
  numbers_->setPlaceholderText("e.g. " + ToolTexts::CheckExample(game));
  form->addRow("N&umbers:", numbers_);
  if (TicketHasBonus(game)) {
    bonus_ = new QLineEdit(this);
    bonus_->setObjectName("bonus");
    bonus_->setPlaceholderText(game.bonusNumbers == 1 ? "bonus" : "bonus, bonus");
    form->addRow("&Bonus:", bonus_);
    connect(bonus_, &QLineEdit::textChanged, this, [this] { Mark(); });
  }
  from_->setObjectName("from");
  from_->setDisplayFormat("yyyy-MM-dd");
  from_->setCalendarPopup(true);
  from_->setDateRange(QDateOf(calendar.DateOf(0)), QDateOf(calendar.DateOf(calendar.Count() - 1)));
  from_->setDate(QDateOf(calendar.DateOf(NextDrawingOf(history))));
  form->addRow("Played &from:", from_);
  drawings_->setObjectName("drawings");
  drawings_->setRange(0, 100000);
  drawings_->setSpecialValueText("every drawing");
  form->addRow("For &drawings:", drawings_);
  status_->setObjectName("entryStatus");
  status_->setWordWrap(true);
  pad_->setObjectName("pad");
  pad_->OnPick([this](int number) { Pick(number); });
  connect(numbers_, &QLineEdit::textChanged, this, [this] {
    ShowPad();
    Mark();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(form);
  layout->addWidget(status_);
  layout->addWidget(pad_);
  ShowPad();
  Mark();
}

MyTicketsEntry::Typed MyTicketsEntry::Read() const {
  const Game& game = GameOf(history_);
  const TicketTyped typed = ReadTicketNumbers(numbers_->text().toStdString(),
                                              bonus_ ? bonus_->text().toStdString() : "", game);
  if (!typed.error.empty())
    return {std::nullopt, "The ticket is not one of " + game.name + ": " + typed.error + "."};
  const QDate date = from_->date();
  Ticket ticket{0, name_->text().trimmed().toStdString(), typed.numbers,
                CalendarOf(history_).FirstOnOrAfter({date.year(), date.month(), date.day()}),
                drawings_->value()};
  if (std::optional<std::string> problem =
          TicketProblem(game, ticket, CalendarOf(history_).Count()))
    return {std::nullopt, "The ticket is not one of " + game.name + ": " + *problem + "."};
  return {ticket, {}};
}

void MyTicketsEntry::Show(const Ticket& ticket) {
  name_->setText(QString::fromStdString(ticket.name));
  numbers_->setText(QString::fromStdString(TicketNumbersText(ticket.numbers)));
  if (bonus_ != nullptr) bonus_->setText(QString::fromStdString(TicketBonusText(ticket.numbers)));
  from_->setDate(QDateOf(CalendarOf(history_).DateOf(ticket.from)));
  drawings_->setValue(ticket.drawings);
}

void MyTicketsEntry::Pick(int number) {
  numbers_->setText(TypedTicket::Toggled(numbers_->text(), number, " "));
  numbers_->setFocus();
}

void MyTicketsEntry::ShowPad() {
  pad_->SetTitle("Pick the ticket's numbers");
  pad_->Show(TypedTicket::Picked(numbers_->text(), GameOf(history_).of));
}

void MyTicketsEntry::Mark() {
  const bool empty = numbers_->text().trimmed().isEmpty();
  status_->setText(empty ? QString() : QString::fromStdString(Read().error));
}
