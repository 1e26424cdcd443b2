#include "cli/RenderScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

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

}  // namespace

// The rest of a step after its first word, blanks in a path included.
std::string Rest(const std::string& text) {
  const std::size_t word = text.find_first_not_of(' ');
  const std::size_t blank = text.find(' ', word);
  const std::size_t rest =
      text.find_first_not_of(' ', blank == std::string::npos ? text.size() : blank);
  return rest == std::string::npos ? std::string() : text.substr(rest);
}

bool RenderScript::Add(const std::string& text, std::string& error) {
  const std::vector<std::string> words = Words(text);
  Step step{text, Kind::Ok};
  bool ok = false;
  if (words.size() == 1 && words[0] == "ok") {
    ok = true;
  } else if (words.size() == 1 && words[0] == "cancel") {
    step.kind = Kind::Cancel;
    ok = true;
  } else if (words.size() >= 2 && (words[0] == "file" || words[0] == "drop")) {
    step.kind = words[0] == "file" ? Kind::File : Kind::Drop;
    step.path = Rest(text);
    ok = !step.path.empty();
  } else if (words.size() == 2 && words[0] == "choose") {
    step.kind = Kind::Choose;
    ok = ParseInt(words[1], step.a) && step.a >= 1;
  } else if (words.size() == 1 && words[0] == "expose") {
    step.kind = Kind::Expose;
    ok = true;
  } else if (words.size() == 2 && words[0] == "button") {
    step.kind = Kind::Button;
    const std::string_view arg = words[1];
    const std::size_t at = arg.find('@');
    ok = ParseInt(arg.substr(0, at), step.a) &&
         (at == std::string_view::npos ||
          (ParseInt(arg.substr(at + 1), step.window) && step.window >= 0));
  } else if (words.size() == 2 && words[0] == "menu") {
    step.kind = Kind::Menu;
    ok = ParseInt(words[1], step.a);
  } else if (words.size() == 3 && (words[0] == "click" || words[0] == "rclick")) {
    step.kind = words[0] == "click" ? Kind::Click : Kind::RightClick;
    ok = ParseInt(words[1], step.a) && ParseInt(words[2], step.b);
  } else if (words.size() == 4 && words[0] == "context") {
    step.kind = Kind::Context;
    ok = ParseInt(words[1], step.a) && ParseInt(words[2], step.b) && ParseInt(words[3], step.c);
  } else if (words[0] == "key") {
    step.kind = Kind::Key;
    step.value = Rest(text);
    std::optional<std::vector<int>> keys = ParseKeyNames(step.value);
    if (!keys) {
      error = "step \"" + text + "\": \"" + step.value +
              "\" is not a key or keys (Qt key names such as Escape, Ctrl+S, 2 7 Return)";
      return false;
    }
    step.keys = std::move(*keys);
    ok = true;
  } else if (words.size() == 1 && words[0] == "close") {
    step.kind = Kind::Close;
    ok = true;
  } else {
    ok = AddDialogStep(words, text, step);
  }
  if (!ok) {
    error = "step \"" + text +
            "\": expected \"button N\", \"button N@K\", \"menu N\", \"click X Y\", \"rclick X "
            "Y\", \"key KEYS\", \"ok\", \"expose\", \"close\", \"file PATH\", \"choose N\", "
            "\"cancel\", \"drop PATH\", \"context X Y N\", \"set NAME TEXT\", \"press NAME\" or "
            "\"type TEXT\"";
    return false;
  }
  steps_.push_back(std::move(step));
  return true;
}

std::optional<std::string> RenderScript::Run(Application& app) const {
  app.ProcessPaints();
  for (const Step& step : steps_) {
    if (std::optional<std::string> failure = RunStep(app, step))
      return "step \"" + step.text + "\": " + *failure;
    app.ProcessPaints();
    // A second goes by between steps: a typed number waiting for a second digit ends.
    app.KeyPause().Elapse();
    app.ProcessPaints();
  }
  return std::nullopt;
}

bool RenderScript::AddDialogStep(const std::vector<std::string>& words, const std::string& text,
                                 Step& step) {
  if (words.empty()) return false;
  if (words[0] == "set" && words.size() >= 2) {
    step.kind = Kind::Set;
    step.name = words[1];
    step.value = Rest(Rest(text));
  } else if (words[0] == "press" && words.size() == 2) {
    step.kind = Kind::Press;
    step.name = words[1];
  } else if (words[0] == "type" && words.size() >= 2) {
    step.kind = Kind::Type;
    step.value = Rest(text);
  } else {
    return false;
  }
  return true;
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

std::optional<std::string> RenderScript::RunStep(Application& app, const Step& step) {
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
        const std::vector<ContextItem> items = top.ContextMenuItems();
        const bool inContextMenu = std::any_of(
            items.begin(), items.end(), [&](const ContextItem& i) { return i.command == step.a; });
        // A greyed item does nothing, as with a mouse.
        if (inContextMenu) {
          top.ChooseContextItem(step.a);
          return std::nullopt;
        }
      }
      const MenuItem* item = top.GetMenu().Find(step.a);
      if (item == nullptr)
        return "the menu of \"" + top.Title() + "\" has no item " + std::to_string(step.a);
      // A greyed item does nothing, as with a mouse.
      if (!item->enabled) return std::nullopt;
      app.SetFocus(&top);
      top.Dispatch(Message{CommandMessage(step.a), {}});
      return std::nullopt;
    }
    case Kind::Click: {
      const Point p{step.a, step.b};
      if (!Window::ClientRect.Contains(p))
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) +
               ") is outside the client area 640 by 440";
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
      if (!Window::ClientRect.Contains(p))
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) +
               ") is outside the client area 640 by 440";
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
      if (!Window::ClientRect.Contains(p))
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) +
               ") is outside the client area 640 by 440";
      const std::vector<ContextItem> items = top.ContextMenuItems();
      if (items.empty()) return "the window \"" + top.Title() + "\" has no right-click menu";
      const auto item = std::find_if(items.begin(), items.end(),
                                     [&](const ContextItem& i) { return i.command == step.c; });
      if (item == items.end())
        return "the right-click menu of \"" + top.Title() + "\" has no item " +
               std::to_string(step.c);
      top.OpenContextMenu(p);
      // A greyed item does nothing, as with a mouse.
      if (!top.ChooseContextItem(step.c)) top.CloseContextMenu();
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
