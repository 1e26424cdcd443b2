#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/RenderStep.h"

class Application;

// Carries out one step on a headless application: the reason it cannot be
// carried out, or nothing. A step that did nothing (a greyed item) says so in `notes`.
std::optional<std::string> RunRenderStep(Application& app, const RenderStep& step,
                                         std::vector<std::string>& notes);
