#include "cli/RenderScript.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include "window/Application.h"
#include "window/HandlerTable.h"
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

}  // namespace

bool RenderScript::Add(const std::string& text, std::string& error) {
  const std::vector<std::string> words = Words(text);
  Step step{text, Kind::Ok};
  bool ok = false;
  if (words.size() == 1 && words[0] == "ok") {
    ok = true;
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
  } else if (words.size() == 3 && words[0] == "click") {
    step.kind = Kind::Click;
    ok = ParseInt(words[1], step.a) && ParseInt(words[2], step.b);
  }
  if (!ok) {
    error = "step \"" + text +
            "\": expected \"button N\", \"button N@K\", \"menu N\", \"click X Y\", \"ok\" or "
            "\"expose\"";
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
  }
  return std::nullopt;
}

std::optional<std::string> RenderScript::RunStep(Application& app, const Step& step) {
  if (step.kind == Kind::Ok) {
    if (!app.Dialog()) return "no dialog is open";
    app.PressOk();
    return std::nullopt;
  }
  if (app.Top() == nullptr) return "the program has ended";
  // A modal dialog holds up every window until its "OK".
  if (app.Dialog()) return "the dialog \"" + app.Dialog()->caption + "\" is open; press ok first";
  Window& top = *app.Top();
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
    case Kind::Expose:
      top.InvalidateAll();
      return std::nullopt;
    case Kind::Ok:
      break;
  }
  return std::nullopt;
}
