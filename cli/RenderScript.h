#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/RenderStep.h"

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
  std::vector<RenderStep> steps_;
};
