#include "cli/RenderScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

#include <QAbstractButton>
#include <QDialog>

#include "cli/DialogSteps.h"
#include "window/Application.h"
#include "window/DialogWidget.h"
#include "window/HandlerTable.h"
#include "window/Keys.h"
#include "window/Window.h"

namespace {

bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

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

// The rest of a step after its first word, blanks in a path included.
std::string Rest(const std::string& text) {
  const std::size_t word = text.find_first_not_of(' ');
  const std::size_t blank = text.find(' ', word);
  const std::size_t rest =
      text.find_first_not_of(' ', blank == std::string::npos ? text.size() : blank);
  return rest == std::string::npos ? std::string() : text.substr(rest);
}

// Why a click at `p` cannot be made, if it cannot.
std::optional<std::string> OutsideClient(Point p) {
  if (Window::ClientRect.Contains(p)) return std::nullopt;
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) +
         ") is outside the client area 640 by 440";
}

}  // namespace

bool RenderScript::Add(const std::string& text, std::string& error) {
  const std::vector<std::string> words = Words(text);
  Step step{text, Kind::Ok};
  std::optional<std::string> why;
  const std::string verb = words.empty() ? std::string() : words[0];
  const std::size_t count = words.size();
  bool dialogStep = false;
  if (words.empty()) {
    why = "the step is empty";
  } else if (verb == "ok" || verb == "expose" || verb == "cancel" || verb == "close") {
    step.kind = verb == "ok"       ? Kind::Ok
                : verb == "expose" ? Kind::Expose
                : verb == "cancel" ? Kind::Cancel
                                   : Kind::Close;
    if (count != 1) why = "\"" + verb + "\" takes nothing after it";
  } else if (verb == "file" || verb == "drop") {
    step.kind = verb == "file" ? Kind::File : Kind::Drop;
    step.path = Rest(text);
    if (step.path.empty()) why = verb + " takes the PATH of a file";
  } else if (verb == "choose") {
    step.kind = Kind::Choose;
    if (count != 2 || !ParseInt(words[1], step.a) || step.a < 1)
      why = "choose takes the number N of a choice, 1 for the first";
  } else if (verb == "button") {
    step.kind = Kind::Button;
    const std::string_view arg = count == 2 ? std::string_view(words[1]) : std::string_view();
    const std::size_t at = arg.find('@');
    const std::string_view id = arg.substr(0, at);
    const std::string_view window =
        at == std::string_view::npos ? std::string_view() : arg.substr(at + 1);
    if (count != 2)
      why = "button takes one button number N or N@K";
    else if (!ParseInt(id, step.a))
      why = "\"" + std::string(id) + "\" is not a button number";
    else if (at != std::string_view::npos && window.empty())
      why = "the window number after \"@\" is missing";
    else if (at != std::string_view::npos && (!ParseInt(window, step.window) || step.window < 0))
      why = "\"" + std::string(window) +
            "\" is not a window number (0 the main window, 1 the first-level view, 2 the "
            "second-level view)";
  } else if (verb == "menu") {
    step.kind = Kind::Menu;
    if (count != 2)
      why = "menu takes one item number N";
    else if (!ParseInt(words[1], step.a))
      why = "\"" + words[1] + "\" is not a menu item number";
  } else if (verb == "click" || verb == "rclick" || verb == "context") {
    const bool context = verb == "context";
    step.kind = context ? Kind::Context : verb == "click" ? Kind::Click : Kind::RightClick;
    if (count != (context ? 4u : 3u))
      why = context ? "context takes a client point X Y and an item number N"
                    : verb + " takes two numbers X and Y";
    else if (!ParseInt(words[1], step.a) || !ParseInt(words[2], step.b))
      why = "\"" + words[1] + " " + words[2] + "\" is not a client point X Y";
    else if (context && !ParseInt(words[3], step.c))
      why = "\"" + words[3] + "\" is not a menu item number";
  } else if (verb == "key") {
    step.kind = Kind::Key;
    step.value = Rest(text);
    std::optional<std::vector<int>> keys = ParseKeyNames(step.value);
    if (!keys)
      why = "\"" + step.value +
            "\" is not a key or keys (Qt key names such as Escape, Ctrl+S, 2 7 Return)";
    else
      step.keys = std::move(*keys);
  } else {
    why = AddDialogStep(words, text, step, dialogStep);
    if (!dialogStep) why = "there is no step \"" + verb + "\"";
  }
  if (why) {
    error = "step \"" + text + "\": " + *why +
            "; expected \"button N\", \"button N@K\", \"menu N\", \"click X Y\", \"rclick X "
            "Y\", \"key KEYS\", \"ok\", \"expose\", \"close\", \"file PATH\", \"choose N\", "
            "\"cancel\", \"drop PATH\", \"context X Y N\", \"set NAME TEXT\", \"press NAME\" or "
            "\"type TEXT\"";
    return false;
  }
  steps_.push_back(std::move(step));
  return true;
}

RenderScript::Outcome RenderScript::Run(Application& app, const FailureCheck& failed) const {
  Outcome outcome;
  app.ProcessPaints();
  for (std::size_t k = 0; k < steps_.size(); ++k) {
    const Step& step = steps_[k];
    const int number = static_cast<int>(k) + 1;
    if (std::optional<std::string> failure = RunStep(app, step, outcome.notes)) {
      outcome.stop = Stop{number, step.text, *failure, false};
      return outcome;
    }
    app.ProcessPaints();
    // A second goes by between steps: a typed number waiting for a second digit ends.
    app.KeyPause().Elapse();
    app.ProcessPaints();
    if (failed)
      if (std::optional<std::string> failure = failed()) {
        outcome.stop = Stop{number, step.text, *failure, true};
        return outcome;
      }
  }
  return outcome;
}

std::optional<std::string> RenderScript::AddDialogStep(const std::vector<std::string>& words,
                                                       const std::string& text, Step& step,
                                                       bool& known) {
  known = true;
  const std::string& verb = words[0];
  if (verb == "set") {
    step.kind = Kind::Set;
    if (words.size() < 2) return "set takes a NAME and the TEXT for it";
    step.name = words[1];
    step.value = Rest(Rest(text));
  } else if (verb == "press") {
    step.kind = Kind::Press;
    if (words.size() != 2) return "press takes the NAME of one button";
    step.name = words[1];
  } else if (verb == "type") {
    step.kind = Kind::Type;
    if (words.size() < 2) return "type takes the TEXT to type";
    step.value = Rest(text);
  } else {
    known = false;
  }
  return std::nullopt;
}

std::optional<std::string> RenderScript::RunDialogStep(Application& app, const Step& step) {
  QDialog* dialog = app.OpenDialogWidget();
  if (dialog == nullptr) return "no dialog is open";
  switch (step.kind) {
    case Kind::Set:
      return DialogSteps::Set(*dialog, step.name, step.value);
    case Kind::Press:
      return DialogSteps::Press(*dialog, step.name);
    case Kind::Type:
      return DialogSteps::Type(*dialog, step.value);
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> RenderScript::PressOwnButton(Application& app, Kind kind) {
  if (kind != Kind::Ok && kind != Kind::Cancel) return std::nullopt;
  QDialog* dialog = app.OpenDialogWidget();
  if (dialog == nullptr || dynamic_cast<DialogWidget*>(dialog) != nullptr) return std::nullopt;
  const QString name = kind == Kind::Ok ? "ok" : "cancel";
  if (dialog->findChild<QAbstractButton*>(name) == nullptr) return std::nullopt;
  return DialogSteps::Press(*dialog, name.toStdString()).value_or(std::string());
}

std::optional<std::string> RenderScript::RunStep(Application& app, const Step& step,
                                                 std::vector<std::string>& notes) {
  // A greyed item does nothing, as with a mouse; the note tells the script's author.
  auto greyed = [&](const std::string& item) {
    notes.push_back("step \"" + step.text + "\": the item \"" + item +
                    "\" is greyed, so it did nothing");
  };
  // A dialog with buttons of its own named "ok" and "cancel" takes the steps as their press.
  if (std::optional<std::string> pressed = PressOwnButton(app, step.kind)) {
    return pressed->empty() ? std::nullopt : pressed;
  }
  if (step.kind == Kind::Ok && app.Dialog()) {
    app.PressOk();
    return std::nullopt;
  }
  const std::optional<UserPrompt>& prompt = app.PendingPrompt();
  using PromptKind = UserPrompt::Kind;
  const bool asksFile =
      prompt && (prompt->kind == PromptKind::OpenFile || prompt->kind == PromptKind::SaveFile);
  switch (step.kind) {
    case Kind::Ok:
      if (!prompt) return "no dialog is open";
      if (asksFile) return "the dialog \"" + prompt->caption + "\" asks for a file: file PATH";
      app.AnswerPrompt({0, {}});
      return std::nullopt;
    case Kind::Cancel:
      if (!prompt) return "no dialog is open";
      app.AnswerPrompt({});
      return std::nullopt;
    case Kind::File:
      if (!asksFile) return "no dialog asks for a file";
      app.AnswerPrompt({0, step.path});
      return std::nullopt;
    case Kind::Choose:
      if (!prompt || prompt->kind != PromptKind::Question) return "no question is asked";
      if (step.a > static_cast<int>(prompt->choices.size()))
        return "the question \"" + prompt->caption + "\" has " +
               std::to_string(prompt->choices.size()) + " choices";
      app.AnswerPrompt({step.a - 1, {}});
      return std::nullopt;
    default:
      break;
  }
  if (prompt) return "the dialog \"" + prompt->caption + "\" is open; answer it first";
  if (step.kind == Kind::Set || step.kind == Kind::Press || step.kind == Kind::Type)
    return RunDialogStep(app, step);
  if (step.kind == Kind::Key) return PressKeys(app, step);
  if (app.Top() == nullptr) return "the program has ended";
  // A modal dialog holds up every window until its "OK".
  if (app.Dialog()) return "the dialog \"" + app.Dialog()->caption + "\" is open; press ok first";
  Window& top = *app.Top();
  // A right-click menu stays open only for the step that chooses from it.
  const std::optional<Point> contextMenu = top.ContextMenuOpenAt();
  top.CloseContextMenu();
  switch (step.kind) {
    case Kind::Button: {
      const auto& stack = app.Stack();
      if (step.window >= static_cast<int>(stack.size()))
        return "there is no window " + std::to_string(step.window);
      Window& window = step.window < 0 ? top : *stack[step.window];
      if (!window.HasButton(step.a))
        return "the window \"" + window.Title() + "\" has no button " + std::to_string(step.a);
      ClickButton(app, window, step.a);
      return std::nullopt;
    }
    case Kind::Menu: {
      if (contextMenu) {
        const std::vector<ContextMenuEntry> items = top.ContextMenuItems();
        const bool inContextMenu =
            std::any_of(items.begin(), items.end(),
                        [&](const ContextMenuEntry& i) { return i.command == step.a; });
        // A greyed item does nothing, as with a mouse.
        if (inContextMenu) {
          top.ChooseContextItem(step.a);
          return std::nullopt;
        }
      }
      const MenuItem* item = top.GetMenu().Find(step.a);
      if (item == nullptr)
        return "the menu of \"" + top.Title() + "\" has no item " + std::to_string(step.a);
      if (!item->enabled) {
        greyed(item->text);
        return std::nullopt;
      }
      app.SetFocus(&top);
      top.Dispatch(Message{CommandMessage(step.a), {}});
      return std::nullopt;
    }
    case Kind::Click: {
      const Point p{step.a, step.b};
      if (std::optional<std::string> outside = OutsideClient(p)) return outside;
      if (const ButtonInfo* button = ButtonAt(top, p)) {
        ClickButton(app, top, button->id);
        return std::nullopt;
      }
      app.SetFocus(&top);
      top.Dispatch(Message{WmLButtonDown, p});
      return std::nullopt;
    }
    case Kind::RightClick: {
      const Point p{step.a, step.b};
      if (std::optional<std::string> outside = OutsideClient(p)) return outside;
      top.ContextClick(p);
      return std::nullopt;
    }
    case Kind::Expose:
      top.InvalidateAll();
      return std::nullopt;
    case Kind::Drop: {
      if (!top.AcceptsFileDrops())
        return "the window \"" + top.Title() + "\" takes no dropped files now";
      const std::vector<std::string> files{step.path};
      app.SetFocus(&top);
      top.Dispatch(Message{WmDropFiles, {}, files});
      return std::nullopt;
    }
    case Kind::Context: {
      const Point p{step.a, step.b};
      if (std::optional<std::string> outside = OutsideClient(p)) return outside;
      const std::vector<ContextMenuEntry> items = top.ContextMenuItems();
      if (items.empty()) return "the window \"" + top.Title() + "\" has no right-click menu";
      const auto item = std::find_if(items.begin(), items.end(), [&](const ContextMenuEntry& i) {
        return i.command == step.c;
      });
      if (item == items.end())
        return "the right-click menu of \"" + top.Title() + "\" has no item " +
               std::to_string(step.c);
      top.OpenContextMenu(p);
      if (!top.ChooseContextItem(step.c)) {
        top.CloseContextMenu();
        greyed(item->text);
      }
      return std::nullopt;
    }
    case Kind::Close:
      top.RequestClose();
      return std::nullopt;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> RenderScript::PressKeys(Application& app, const Step& step) {
  const std::vector<std::string> names = Words(step.value);
  for (std::size_t i = 0; i < step.keys.size(); ++i) {
    const int key = step.keys[i];
    // A dialog of the program's own widgets takes the keys where its focus is.
    QDialog* widget = app.OpenDialogWidget();
    if (widget != nullptr && dynamic_cast<DialogWidget*>(widget) == nullptr) {
      if (std::optional<std::string> failure = DialogSteps::Key(*widget, names[i])) return failure;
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
