#pragma once

#include <optional>
#include <string>
#include <vector>

class Application;

// The user actions of `drawlens render --do STEP`, carried out one after the
// other on a headless application, each after all painting of the one before.
class RenderScript {
 public:
  // Parses one step; on failure returns false and sets `error`.
  bool Add(const std::string& step, std::string& error);

  // Runs every step; the message names the step that could not be carried out.
  std::optional<std::string> Run(Application& app) const;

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

  static bool AddDialogStep(const std::vector<std::string>& words, const std::string& text,
                            Step& step);
  static std::optional<std::string> RunStep(Application& app, const Step& step);
  static std::optional<std::string> RunDialogStep(Application& app, const Step& step);
  static std::optional<std::string> PressKeys(Application& app, const Step& step);

  std::vector<Step> steps_;
};
