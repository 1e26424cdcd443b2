#include "cli/RenderScript.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <string_view>

#include "cli/RenderStepRun.h"
#include "window/Application.h"
#include "window/Keys.h"

namespace {

using Kind = RenderStep::Kind;
// Why a step is written wrong, or nothing.
using Problem = std::optional<std::string>;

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

// The rest of a step after its first word, blanks in a path included.
std::string Rest(const std::string& text) {
  const std::size_t word = text.find_first_not_of(' ');
  const std::size_t blank = text.find(' ', word);
  const std::size_t rest =
      text.find_first_not_of(' ', blank == std::string::npos ? text.size() : blank);
  return rest == std::string::npos ? std::string() : text.substr(rest);
}

using WordList = std::vector<std::string>;

Problem ReadNothing(const WordList& words, RenderStep&) {
  if (words.size() != 1) return "\"" + words[0] + "\" takes nothing after it";
  return std::nullopt;
}

Problem ReadPath(const WordList& words, RenderStep& step) {
  step.path = Rest(step.text);
  if (step.path.empty()) return words[0] + " takes the PATH of a file";
  return std::nullopt;
}

Problem ReadChoice(const WordList& words, RenderStep& step) {
  if (words.size() != 2 || !ParseInt(words[1], step.choice) || step.choice < 1)
    return "choose takes the number N of a choice, 1 for the first";
  return std::nullopt;
}

Problem ReadButton(const WordList& words, RenderStep& step) {
  if (words.size() != 2) return "button takes one button number N or N@K";
  const std::string_view arg = words[1];
  const std::size_t at = arg.find('@');
  const std::string_view id = arg.substr(0, at);
  if (!ParseInt(id, step.button)) return "\"" + std::string(id) + "\" is not a button number";
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view window = arg.substr(at + 1);
  if (window.empty()) return "the window number after \"@\" is missing";
  if (!ParseInt(window, step.window) || step.window < 0)
    return "\"" + std::string(window) +
           "\" is not a window number (0 the main window, 1 the first-level view, 2 the "
           "second-level view)";
  return std::nullopt;
}

Problem ReadMenu(const WordList& words, RenderStep& step) {
  if (words.size() != 2) return "menu takes one item number N";
  if (!ParseInt(words[1], step.command)) return "\"" + words[1] + "\" is not a menu item number";
  return std::nullopt;
}

Problem ReadPoint(const WordList& words, RenderStep& step) {
  if (words.size() != 3) return words[0] + " takes two numbers X and Y";
  if (!ParseInt(words[1], step.point.x) || !ParseInt(words[2], step.point.y))
    return "\"" + words[1] + " " + words[2] + "\" is not a client point X Y";
  return std::nullopt;
}

Problem ReadContext(const WordList& words, RenderStep& step) {
  if (words.size() != 4) return "context takes a client point X Y and an item number N";
  if (!ParseInt(words[1], step.point.x) || !ParseInt(words[2], step.point.y))
    return "\"" + words[1] + " " + words[2] + "\" is not a client point X Y";
  if (!ParseInt(words[3], step.command)) return "\"" + words[3] + "\" is not a menu item number";
  return std::nullopt;
}

Problem ReadKeys(const WordList&, RenderStep& step) {
  step.value = Rest(step.text);
  std::optional<std::vector<int>> keys = ParseKeyNames(step.value);
  if (!keys)
    return "\"" + step.value +
           "\" is not a key or keys (Qt key names such as Escape, Ctrl+S, 2 7 Return)";
  step.keys = std::move(*keys);
  step.keyNames = Words(step.value);
  return std::nullopt;
}

Problem ReadSet(const WordList& words, RenderStep& step) {
  if (words.size() < 2) return "set takes a NAME and the TEXT for it";
  step.name = words[1];
  step.value = Rest(Rest(step.text));
  return std::nullopt;
}

Problem ReadPress(const WordList& words, RenderStep& step) {
  if (words.size() != 2) return "press takes the NAME of one button";
  step.name = words[1];
  return std::nullopt;
}

Problem ReadType(const WordList& words, RenderStep& step) {
  if (words.size() < 2) return "type takes the TEXT to type";
  step.value = Rest(step.text);
  return std::nullopt;
}

// Each step by its first word: its kind and how the rest is read.
struct StepVerb {
  std::string_view verb;
  Kind kind;
  Problem (*read)(const WordList& words, RenderStep& step);
};

constexpr StepVerb Verbs[] = {
    {"button", Kind::Button, &ReadButton},
    {"menu", Kind::Menu, &ReadMenu},
    {"click", Kind::Click, &ReadPoint},
    {"rclick", Kind::RightClick, &ReadPoint},
    {"key", Kind::Key, &ReadKeys},
    {"ok", Kind::Ok, &ReadNothing},
    {"expose", Kind::Expose, &ReadNothing},
    {"close", Kind::Close, &ReadNothing},
    {"file", Kind::File, &ReadPath},
    {"choose", Kind::Choose, &ReadChoice},
    {"cancel", Kind::Cancel, &ReadNothing},
    {"drop", Kind::Drop, &ReadPath},
    {"context", Kind::Context, &ReadContext},
    {"set", Kind::Set, &ReadSet},
    {"press", Kind::Press, &ReadPress},
    {"type", Kind::Type, &ReadType},
};

}  // namespace

bool RenderScript::Add(const std::string& text, std::string& error) {
  const std::vector<std::string> words = Words(text);
  RenderStep step{text};
  Problem why;
  if (words.empty()) {
    why = "the step is empty";
  } else {
    const auto verb = std::find_if(std::begin(Verbs), std::end(Verbs),
                                   [&](const StepVerb& v) { return v.verb == words[0]; });
    if (verb == std::end(Verbs)) {
      why = "there is no step \"" + words[0] + "\"";
    } else {
      step.kind = verb->kind;
      why = verb->read(words, step);
    }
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
    const RenderStep& step = steps_[k];
    const int number = static_cast<int>(k) + 1;
    if (std::optional<std::string> failure = RunRenderStep(app, step, outcome.notes)) {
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
