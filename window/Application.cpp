/*
 * Keeps the open windows as a stack, with at most one dialog and one prompt over it. A window is
 * owned by owned_ while it is open. Close moves it to closed_, and DestroyClosed frees it later,
 * once the handler that closed it can no longer be running. Dialogs and prompts take one of two
 * paths: interactive mode blocks until the user has answered, while headless mode stores them and
 * returns, so PressOk, AnswerPrompt or the dialog itself must finish them. Painting on demand also
 * goes through ProcessPaints, which frees closed windows first.
 */
#include "window/Application.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPdfWriter>
#include <QPushButton>
#include <QWindow>

#include "window/DialogWidget.h"
#include "window/Keys.h"
#include "window/SharedIconStyle.h"
#include "window/SystemFont.h"
#include "window/WindowFrame.h"
#include "window/print/PrintPluginLoader.h"

namespace {
// Paints that cause paints are run again, but never without end.
constexpr int PaintRounds = 8;
// The resolution of a high-resolution printer, as the print dialog's printer has.
constexpr int PdfResolution = 1200;
}  // namespace

Application::Application(Resources resources, Mode mode)
    : resources_(std::move(resources)),
      mode_(mode),
      keyPause_(mode == Mode::Interactive, KeyPauseMs),
      context_(std::make_unique<QObject>()) {
  SharedIconStyle::Install();
}

// Dialogs go before the windows, and the stack and focus are emptied before any window is
// destroyed. The windows then go last opened first, so a view is gone before the window it was
// opened from. No WmDestroy is dispatched here.
Application::~Application() {
  keyPause_.Stop();
  dialog_.reset();
  dialogWidget_.reset();
  finishedDialog_.reset();
  stack_.clear();
  focus_ = nullptr;
  closed_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

Window& Application::Open(std::unique_ptr<Window> window) {
  Window& opened = *window;
  const bool interactive = mode_ == Mode::Interactive;
  opened.MakeFrame(interactive);
  owned_.push_back(std::move(window));
  stack_.push_back(&opened);
  WindowFrame* frame = opened.Frame();
  // winId() forces the native window into being; until then windowHandle() is null and there would
  // be nothing to link.
  if (interactive && opened.Parent() != nullptr && opened.Parent()->Frame() != nullptr) {
    // A view stays above the window it was opened from.
    frame->winId();
    opened.Parent()->Frame()->winId();
    frame->windowHandle()->setTransientParent(opened.Parent()->Frame()->windowHandle());
  }
  frame->show();
  if (interactive) {
    frame->raise();
    frame->activateWindow();
  }
  focus_ = &opened;
  opened.InvalidateAll();
  return opened;
}

// With main, A and B on the stack, Close(A) destroys B, then A, and leaves main with the focus.
void Application::Close(Window& window) {
  const auto found = std::find(stack_.begin(), stack_.end(), &window);
  if (found == stack_.end()) return;
  // Worked out before the loop, because pop_back invalidates the iterator.
  const bool closingMain = found == stack_.begin();
  // The windows above it go with it, top first. Each leaves the stack before its
  // destroy handling runs, so a handler that closes it again finds nothing to do.
  while (!stack_.empty()) {
    Window* closing = stack_.back();
    stack_.pop_back();
    closing->Dispatch(Message{WmDestroy, {}});
    if (closing->Frame() != nullptr) closing->Frame()->hide();
    // Searched for only after Dispatch, as a destroy handler may itself open or close windows and
    // so shift the entries of owned_.
    const auto owner = std::find_if(owned_.begin(), owned_.end(),
                                    [closing](const auto& w) { return w.get() == closing; });
    if (owner != owned_.end()) {
      closed_.push_back(std::move(*owner));
      owned_.erase(owner);
    }
    if (closing == &window) break;
  }
  focus_ = Top();
  if (focus_ != nullptr && focus_->Frame() != nullptr && mode_ == Mode::Interactive)
    focus_->Frame()->activateWindow();
  // Queued, so the objects are freed from the event loop and not beneath the handler that called
  // Close. Headless mode leaves this to ProcessPaints.
  if (mode_ == Mode::Interactive)
    QMetaObject::invokeMethod(
        context_.get(), [this] { DestroyClosed(); }, Qt::QueuedConnection);
  if (closingMain) {
    // A prompt still waiting is dropped without its reply being called; AnswerPrompt then returns
    // false.
    prompt_.reset();
    reply_ = nullptr;
    quitRequested_ = true;
    if (mode_ == Mode::Interactive) QCoreApplication::exit(0);
  }
}

Window* Application::MainWindow() const {
  return stack_.empty() ? nullptr : stack_.front();
}

// Dispatch returning true ends the search; a command that no window in the parent chain takes is
// dropped silently.
void Application::SendCommand(int command) {
  Window* start = focus_ != nullptr ? focus_ : Top();
  for (Window* window = start; window != nullptr; window = window->Parent())
    if (window->Dispatch(Message{CommandMessage(command), {}})) return;
}

void Application::ProcessPaints() {
  DestroyClosed();
  // A round without a paint ends the loop. Whatever is still invalid after the eighth round waits
  // for the next call.
  for (int round = 0; round < PaintRounds; ++round) {
    bool painted = false;
    // By index: a paint may open or close windows.
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      if (!stack_[i]->NeedsPaint()) continue;
      stack_[i]->PaintPending();
      painted = true;
    }
    if (!painted) break;
  }
  for (Window* window : stack_) window->RefreshDescription();
}

void Application::ShowDialog(std::string_view templateName, Window& parent) {
  const DialogTemplate* dialog =
      resources_.dialogs != nullptr ? resources_.dialogs(templateName) : nullptr;
  // An unknown name leaves a dialog that is already open untouched.
  if (dialog == nullptr) return;
  dialogWidget_.reset();
  const bool interactive = mode_ == Mode::Interactive;
  auto widget = std::make_unique<DialogWidget>(
      *dialog, interactive ? static_cast<QWidget*>(parent.Frame()) : nullptr, Icon());
  // Set before exec(), so that Dialog() reports the dialog while its modal loop runs.
  dialog_ = OpenDialog{std::string(templateName), std::string(dialog->caption), widget->Texts()};
  if (!interactive) {
    dialogWidget_ = std::move(widget);
    return;
  }
  // The placement is relative to the parent's client area, but a top-level widget is moved in
  // screen coordinates.
  if (parent.Frame() != nullptr) {
    const Rect& at = widget->Placement();
    widget->move(parent.Frame()->Client()->mapToGlobal(QPoint(at.left, at.top)));
  }
  widget->exec();
  dialog_.reset();
}

namespace {

PromptAnswer AskNow(const UserPrompt& prompt, QWidget* parent) {
  const QString caption = QString::fromStdString(prompt.caption);
  const QString text = QString::fromStdString(prompt.text);
  switch (prompt.kind) {
    case UserPrompt::Kind::OpenFile:
    case UserPrompt::Kind::SaveFile: {
      const QString proposed = QString::fromStdString(prompt.path);
      // For the file kinds prompt.text is the name filter, such as "PDF files (*.pdf)", and not a
      // message.
      const QString path = prompt.kind == UserPrompt::Kind::OpenFile
                               ? QFileDialog::getOpenFileName(parent, caption, proposed, text)
                               : QFileDialog::getSaveFileName(parent, caption, proposed, text);
      if (path.isEmpty()) return {};
      return {0, path.toStdString()};
    }
    case UserPrompt::Kind::Question:
    case UserPrompt::Kind::Message:
    case UserPrompt::Kind::Warning:
      break;
  }
  const QMessageBox::Icon icon = prompt.kind == UserPrompt::Kind::Question ? QMessageBox::Question
                                 : prompt.kind == UserPrompt::Kind::Warning
                                     ? QMessageBox::Warning
                                     : QMessageBox::Information;
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
  box.setInformativeText(QString::fromStdString(prompt.details));
  std::vector<QAbstractButton*> buttons;
  if (prompt.kind == UserPrompt::Kind::Question) {
    for (const std::string& choice : prompt.choices)
      buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  } else {
    buttons.push_back(box.addButton(QMessageBox::Ok));
  }
  box.exec();
  // The answer is the button's index: with choices "Yes" and "No", "No" gives 1. Cancel is not in
  // the list, so it falls through to the default answer.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return {static_cast<int>(i), {}};
  return {};
}

}  // namespace

void Application::Ask(const UserPrompt& prompt, Window& parent, PromptReply reply) {
  if (mode_ == Mode::Interactive) {
    const PromptAnswer answer = AskNow(prompt, parent.Frame());
    if (reply) reply(answer);
    return;
  }
  // There is room for one prompt only: a second Ask before the answer replaces the first, whose
  // reply is never called.
  prompt_ = prompt;
  reply_ = std::move(reply);
}

bool Application::AnswerPrompt(const PromptAnswer& answer) {
  if (!prompt_) return false;
  // Taken first: the reply may ask the next question.
  prompt_.reset();
  // Moved out and cleared before the call; clearing afterwards would wipe the reply of a question
  // asked from within this one.
  PromptReply reply = std::move(reply_);
  reply_ = nullptr;
  if (reply) reply(answer);
  return true;
}

void Application::ShowDialog(std::unique_ptr<QDialog> dialog, Window& parent) {
  if (dialog == nullptr) return;
  dialogWidget_.reset();
  dialog_ = OpenDialog{dialog->objectName().toStdString(), dialog->windowTitle().toStdString(), {}};
  if (mode_ == Mode::Headless) {
    QDialog* widget = dialog.get();
    // The signal comes from inside the dialog's own code, so the dialog is parked in
    // finishedDialog_ instead of being deleted here. The pointer test ignores a dialog that is no
    // longer the current one.
    QObject::connect(widget, &QDialog::finished, context_.get(), [this, widget] {
      if (dialogWidget_.get() != widget) return;
      dialog_.reset();
      finishedDialog_ = std::move(dialogWidget_);
    });
    // Must precede show(): the widget then counts as visible and takes keys, yet nothing appears
    // on screen.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    dialogWidget_ = std::move(dialog);
    widget->show();
    // Its own size, not one cut down to fit whatever screen the platform pretends to have.
    widget->resize(widget->sizeHint().expandedTo(widget->minimumSizeHint()));
    return;
  }
  // The flags are passed along because setParent without them would turn the dialog into a child
  // embedded in the frame.
  if (parent.Frame() != nullptr) dialog->setParent(parent.Frame(), dialog->windowFlags());
  dialog->exec();
  dialog_.reset();
}

// Discards the dialog without calling accept(), and destroys its widget at once, so it must not be
// called from that widget's own handlers.
bool Application::PressOk() {
  if (!dialog_.has_value()) return false;
  dialog_.reset();
  dialogWidget_.reset();
  return true;
}

bool Application::DialogKey(int key) {
  if (key != KeyCode(Qt::Key_Escape) && key != KeyCode(Qt::Key_Space) && !IsEnterKey(key))
    return false;
  return PressOk();
}

void Application::BringToFront() {
  Window* top = Top();
  if (top == nullptr || top->Frame() == nullptr) return;
  // A view stands over the main window, which brings it back when minimised.
  if (Window* main = MainWindow(); main != top && main->Frame() != nullptr)
    main->Frame()->BringToFront();
  top->Frame()->BringToFront();
}

void Application::AskPrinter(Window& parent, const std::string& proposedPdf,
                             std::function<void(QPagedPaintDevice& printer)> print) {
  if (mode_ == Mode::Interactive) {
    if (PrintPlugin::PrintFunction printWith = PrintPluginLoader::Function())
      return printWith(parent.Frame(), print);
    const QStringList files = PrintPluginLoader::Candidates(QCoreApplication::applicationDirPath());
    UserPrompt warning{UserPrompt::Kind::Warning,
                       "Print",
                       "Printing is not available: its plugin could not be loaded.",
                       "Looked for " + files.join(" and ").toStdString() + ".",
                       {}};
    return Ask(warning, parent, [](const PromptAnswer&) {});
  }
  UserPrompt prompt{UserPrompt::Kind::SaveFile, "Print", "PDF files (*.pdf)", {}, {}};
  prompt.path = proposedPdf;
  // Headless, the reply runs after this function has returned, so it owns `print` instead of
  // referring to the parameter.
  Ask(prompt, parent, [print = std::move(print)](const PromptAnswer& answer) {
    if (answer.choice != 0) return;
    QPdfWriter pdf(QString::fromStdString(answer.path));
    // Set before `print` starts painting, which then works at 1200 units to the inch.
    pdf.setResolution(PdfResolution);
    print(pdf);
  });
}

// Gives a null image when no dialog is open, and also in interactive mode, where dialogWidget_ is
// never filled.
QImage Application::GrabDialog() const {
  if (!dialog_ || dialogWidget_ == nullptr) return QImage();
  if (auto* widget = dynamic_cast<DialogWidget*>(dialogWidget_.get())) return widget->Grab();
  return dialogWidget_->grab().toImage();
}

// The leading :: is needed: inside the class, plain SystemFont names this member function.
const QFont& Application::SystemFont() const {
  return ::SystemFont::Font();
}
int Application::SystemFontHeight() const {
  return ::SystemFont::Height();
}

const MenuResource* Application::FindMenu(std::string_view name) const {
  return resources_.menus != nullptr ? resources_.menus(name) : nullptr;
}

// Call this only when no handler of a closed window or finished dialog is still running.
void Application::DestroyClosed() {
  closed_.clear();
  finishedDialog_.reset();
}
