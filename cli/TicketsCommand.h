#pragma once

#include <string_view>

// The usage text of `drawlens tickets`.
extern const std::string_view TicketsUsage;
