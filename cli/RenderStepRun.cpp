#include "cli/RenderStepRun.h"

#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QDialog>

#include "cli/DialogSteps.h"
#include "window/Application.h"
#include "window/DialogWidget.h"
#include "window/HandlerTable.h"
#include "window/Keys.h"
#include "window/Window.h"

namespace {

using Kind = RenderStep::Kind;
using Outcome = std::optional<std::string>;

// What a step runs with: the application, the step, and what stands open.
struct StepRun {
  Application& app;
  const RenderStep& step;
  std::vector<std::string>& notes;
  const UserPrompt* prompt = nullptr;  // a question or file dialog waiting for its answer
  bool asksFile = false;
  Window* top = nullptr;             // the topmost window, for the steps on a window
  std::optional<Point> contextMenu;  // where its right-click menu was open before the step

  // A greyed item does nothing, as with a mouse; the note tells the script's author.
  void Greyed(const std::string& item) const {
    notes.push_back("step \"" + step.text + "\": the item \"" + item +
                    "\" is greyed, so it did nothing");
  }
};

// The button under a client point, as a mouse press there would find it.
const ButtonInfo* ButtonAt(const Window& window, Point p) {
  for (const ButtonInfo& b : window.Buttons())
    if (Rect(b.x, b.y, b.x + b.width, b.y + b.height).Contains(p)) return &b;
  return nullptr;
}

void ClickButton(Application& app, Window& window, int id) {
  // A press on a window makes it the active one, so its commands reach it.
  app.SetFocus(&window);
  window.Dispatch(Message{ButtonMessage(id), {}});
}

// The menu popup that Alt and the key's letter open, if the window has one.
const MenuItem* PopupOfMnemonic(const Window& window, int key) {
  const QKeyCombination combination = QKeyCombination::fromCombined(key);
  if (combination.keyboardModifiers() != Qt::AltModifier) return nullptr;
  const int letter = combination.key();
  if (letter < Qt::Key_A || letter > Qt::Key_Z) return nullptr;
  for (const MenuItem& popup : window.GetMenu().Popups())
    if (popup.command == 0 && MnemonicOf(popup.text, popup.mnemonic) == 'a' + (letter - Qt::Key_A))
      return &popup;
  return nullptr;
}

// Why a click at `p` cannot be made, if it cannot.
Outcome OutsideClient(Point p) {
  if (Window::ClientRect.Contains(p)) return std::nullopt;
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) +
         ") is outside the client area 640 by 440";
}

// `ok` and `cancel` in a dialog with buttons of those names: what could not be
// pressed, empty once pressed; nothing for another dialog.
Outcome PressOwnButton(Application& app, const char* name) {
  QDialog* dialog = app.OpenDialogWidget();
  if (dialog == nullptr || dynamic_cast<DialogWidget*>(dialog) != nullptr) return std::nullopt;
  if (dialog->findChild<QAbstractButton*>(QString::fromLatin1(name)) == nullptr)
    return std::nullopt;
  return DialogSteps::Press(*dialog, name).value_or(std::string());
}

Outcome Ok(StepRun& run) {
  if (Outcome pressed = PressOwnButton(run.app, "ok"))
    return pressed->empty() ? std::nullopt : pressed;
  if (run.app.Dialog()) {
    run.app.PressOk();
    return std::nullopt;
  }
  if (run.prompt == nullptr) return "no dialog is open";
  if (run.asksFile) return "the dialog \"" + run.prompt->caption + "\" asks for a file: file PATH";
  run.app.AnswerPrompt({0, {}});
  return std::nullopt;
}

Outcome Cancel(StepRun& run) {
  if (Outcome pressed = PressOwnButton(run.app, "cancel"))
    return pressed->empty() ? std::nullopt : pressed;
  if (run.prompt == nullptr) return "no dialog is open";
  run.app.AnswerPrompt({});
  return std::nullopt;
}

Outcome File(StepRun& run) {
  if (!run.asksFile) return "no dialog asks for a file";
  run.app.AnswerPrompt({0, run.step.path});
  return std::nullopt;
}

Outcome Choose(StepRun& run) {
  if (run.prompt == nullptr || run.prompt->kind != UserPrompt::Kind::Question)
    return "no question is asked";
  const std::size_t choices = run.prompt->choices.size();
  if (run.step.choice > static_cast<int>(choices))
    return "the question \"" + run.prompt->caption + "\" has " + std::to_string(choices) +
           " choices";
  run.app.AnswerPrompt({run.step.choice - 1, {}});
  return std::nullopt;
}

// The steps on a Tools dialog's widgets.
Outcome OnDialog(StepRun& run, Outcome (*act)(QDialog&, const RenderStep&)) {
  QDialog* dialog = run.app.OpenDialogWidget();
  if (dialog == nullptr) return "no dialog is open";
  return act(*dialog, run.step);
}

Outcome Set(StepRun& run) {
  return OnDialog(
      run, [](QDialog& d, const RenderStep& s) { return DialogSteps::Set(d, s.name, s.value); });
}

Outcome Press(StepRun& run) {
  return OnDialog(run,
                  [](QDialog& d, const RenderStep& s) { return DialogSteps::Press(d, s.name); });
}

Outcome Type(StepRun& run) {
  return OnDialog(run,
                  [](QDialog& d, const RenderStep& s) { return DialogSteps::Type(d, s.value); });
}

Outcome Key(StepRun& run) {
  Application& app = run.app;
  for (std::size_t i = 0; i < run.step.keys.size(); ++i) {
    const int key = run.step.keys[i];
    // A dialog of the program's own widgets takes the keys where its focus is.
    QDialog* widget = app.OpenDialogWidget();
    if (widget != nullptr && dynamic_cast<DialogWidget*>(widget) == nullptr) {
      if (Outcome failure = DialogSteps::Key(*widget, run.step.keyNames[i])) return failure;
      continue;
    }
    // A help dialog takes them until its "OK"; it ignores the others.
    if (app.Dialog()) {
      app.DialogKey(key);
      continue;
    }
    if (app.Top() == nullptr) return "the program has ended";
    Window& top = *app.Top();
    if (const MenuItem* popup = PopupOfMnemonic(top, key))
      return KeyName(key) + " opens the menu popup \"" + popup->text +
             "\", which render does not show; choose its item with \"menu N\"";
    top.PressKey(key);
    app.ProcessPaints();
  }
  return std::nullopt;
}

Outcome Button(StepRun& run) {
  const auto& stack = run.app.Stack();
  const int index = run.step.window;
  if (index >= static_cast<int>(stack.size())) return "there is no window " + std::to_string(index);
  Window& window = index < 0 ? *run.top : *stack[static_cast<std::size_t>(index)];
  if (!window.HasButton(run.step.button))
    return "the window \"" + window.Title() + "\" has no button " + std::to_string(run.step.button);
  ClickButton(run.app, window, run.step.button);
  return std::nullopt;
}

Outcome Menu(StepRun& run) {
  Window& top = *run.top;
  const int command = run.step.command;
  if (run.contextMenu) {
    const std::vector<ContextMenuEntry> items = top.ContextMenuItems();
    // A greyed item does nothing, as with a mouse.
    if (std::any_of(items.begin(), items.end(),
                    [&](const ContextMenuEntry& i) { return i.command == command; })) {
      top.ChooseContextItem(command);
      return std::nullopt;
    }
  }
  const MenuItem* item = top.GetMenu().Find(command);
  if (item == nullptr)
    return "the menu of \"" + top.Title() + "\" has no item " + std::to_string(command);
  if (!item->enabled) {
    run.Greyed(item->text);
    return std::nullopt;
  }
  run.app.SetFocus(&top);
  top.Dispatch(Message{CommandMessage(command), {}});
  return std::nullopt;
}

Outcome Click(StepRun& run) {
  const Point p = run.step.point;
  if (Outcome outside = OutsideClient(p)) return outside;
  if (const ButtonInfo* button = ButtonAt(*run.top, p)) {
    ClickButton(run.app, *run.top, button->id);
    return std::nullopt;
  }
  run.app.SetFocus(run.top);
  run.top->Dispatch(Message{WmLButtonDown, p});
  return std::nullopt;
}

Outcome RightClick(StepRun& run) {
  if (Outcome outside = OutsideClient(run.step.point)) return outside;
  run.top->ContextClick(run.step.point);
  return std::nullopt;
}

Outcome Expose(StepRun& run) {
  run.top->InvalidateAll();
  return std::nullopt;
}

Outcome Drop(StepRun& run) {
  Window& top = *run.top;
  if (!top.AcceptsFileDrops())
    return "the window \"" + top.Title() + "\" takes no dropped files now";
  const std::vector<std::string> files{run.step.path};
  run.app.SetFocus(&top);
  top.Dispatch(Message{WmDropFiles, {}, files});
  return std::nullopt;
}

Outcome Context(StepRun& run) {
  Window& top = *run.top;
  const int command = run.step.command;
  if (Outcome outside = OutsideClient(run.step.point)) return outside;
  const std::vector<ContextMenuEntry> items = top.ContextMenuItems();
  if (items.empty()) return "the window \"" + top.Title() + "\" has no right-click menu";
  const auto item = std::find_if(items.begin(), items.end(),
                                 [&](const ContextMenuEntry& i) { return i.command == command; });
  if (item == items.end())
    return "the right-click menu of \"" + top.Title() + "\" has no item " + std::to_string(command);
  top.OpenContextMenu(run.step.point);
  if (!top.ChooseContextItem(command)) {
    top.CloseContextMenu();
    run.Greyed(item->text);
  }
  return std::nullopt;
}

Outcome Close(StepRun& run) {
  run.top->RequestClose();
  return std::nullopt;
}

// What must hold before a step runs: nothing (it answers what is open), no
// question or file dialog waiting, or that and a window to act on with no
// help dialog over it.
enum class Needs { Nothing, NoPrompt, Window };

struct StepRunner {
  Kind kind;
  Needs needs;
  Outcome (*run)(StepRun&);
};

constexpr StepRunner Runners[] = {
    {Kind::Ok, Needs::Nothing, &Ok},          {Kind::Cancel, Needs::Nothing, &Cancel},
    {Kind::File, Needs::Nothing, &File},      {Kind::Choose, Needs::Nothing, &Choose},
    {Kind::Set, Needs::NoPrompt, &Set},       {Kind::Press, Needs::NoPrompt, &Press},
    {Kind::Type, Needs::NoPrompt, &Type},     {Kind::Key, Needs::NoPrompt, &Key},
    {Kind::Button, Needs::Window, &Button},   {Kind::Menu, Needs::Window, &Menu},
    {Kind::Click, Needs::Window, &Click},     {Kind::RightClick, Needs::Window, &RightClick},
    {Kind::Expose, Needs::Window, &Expose},   {Kind::Drop, Needs::Window, &Drop},
    {Kind::Context, Needs::Window, &Context}, {Kind::Close, Needs::Window, &Close},
};

}  // namespace

std::optional<std::string> RunRenderStep(Application& app, const RenderStep& step,
                                         std::vector<std::string>& notes) {
  const auto runner = std::find_if(std::begin(Runners), std::end(Runners),
                                   [&](const StepRunner& r) { return r.kind == step.kind; });
  if (runner == std::end(Runners)) return std::nullopt;
  const std::optional<UserPrompt>& prompt = app.PendingPrompt();
  const bool asksFile = prompt && (prompt->kind == UserPrompt::Kind::OpenFile ||
                                   prompt->kind == UserPrompt::Kind::SaveFile);
  StepRun run{app, step, notes, prompt ? &*prompt : nullptr, asksFile, nullptr, std::nullopt};
  if (runner->needs != Needs::Nothing && prompt)
    return "the dialog \"" + prompt->caption + "\" is open; answer it first";
  if (runner->needs == Needs::Window) {
    if (app.Top() == nullptr) return "the program has ended";
    // A modal dialog holds up every window until its "OK".
    if (app.Dialog()) return "the dialog \"" + app.Dialog()->caption + "\" is open; press ok first";
    run.top = app.Top();
    // A right-click menu stays open only for the step that chooses from it.
    run.contextMenu = run.top->ContextMenuOpenAt();
    run.top->CloseContextMenu();
  }
  return runner->run(run);
}
