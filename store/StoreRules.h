#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"

// The rules every stored draw and history keeps, checked before anything is
// written. A single draw keeps the DrawRule of history/Draw.h.

// The draw of five numbers as read from a store, when they keep the rules.
std::optional<Draw> DrawFromNumbers(const std::array<std::int64_t, 5>& numbers);
// A whole archive: MinimumDrawCount..MaximumDrawCount valid draws; the message says what is wrong.
std::optional<std::string> CheckArchive(const std::vector<Draw>& archive);
