#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Application;

// The user actions of `drawlens render --do STEP`, carried out one after the
// other on a headless application, each after all painting of the one before.
class RenderScript {
 public:
  // Why a run stopped: the step (1 for the first), its text and the reason.
  struct Stop {
    int number = 0;
    std::string step;
    std::string reason;
    // The step was carried out but what it did failed (a save that could not be
    // written); otherwise the step could not be carried out at all.
    bool actionFailed = false;
  };
  struct Outcome {
    std::optional<Stop> stop;        // none when every step ran
    std::vector<std::string> notes;  // steps that did nothing, and why ("step \"menu 12\": ...")
  };
  // What the action of the step just run reported as failed; nothing when it went well.
  using FailureCheck = std::function<std::optional<std::string>()>;

  // Parses one step; on failure returns false and sets `error`, which names the
  // step and says what is wrong with it.
  bool Add(const std::string& step, std::string& error);

  // Runs the steps up to the first that cannot be carried out or whose action fails.
  Outcome Run(Application& app, const FailureCheck& failed = {}) const;

 private:
  enum class Kind {
    Button,
    Menu,
    Click,
    Ok,
    Expose,
    File,
    Choose,
    Cancel,
    Drop,
    Context,
    Set,
    Press,
    Key,
    Type,
    RightClick,
    Close
  };
  struct Step {
    std::string text;
    Kind kind;
    int a = 0;                // button id, menu command or x
    int b = 0;                // y
    int window = -1;          // the stack index of `button N@K`; -1 the topmost window
    std::string path{};       // of `file PATH` and `drop PATH`
    int c = 0;                // the command of `context X Y N`
    std::string name{};       // the widget of `set`, `press`
    std::string value{};      // what `set` and `type` type
    std::vector<int> keys{};  // of `key KEYS`
  };

  // The steps of the Tools dialogs; the reason a step of theirs is wrong, or
  // nothing (also when `words` is no dialog step: then `known` is false).
  static std::optional<std::string> AddDialogStep(const std::vector<std::string>& words,
                                                  const std::string& text, Step& step, bool& known);
  static std::optional<std::string> RunStep(Application& app, const Step& step,
                                            std::vector<std::string>& notes);
  static std::optional<std::string> RunDialogStep(Application& app, const Step& step);
  static std::optional<std::string> PressKeys(Application& app, const Step& step);
  // `ok` and `cancel` in a dialog with buttons of those names: what could not be
  // pressed, empty once pressed; nothing for another step or dialog.
  static std::optional<std::string> PressOwnButton(Application& app, Kind kind);

  std::vector<Step> steps_;
};
