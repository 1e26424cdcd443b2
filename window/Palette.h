/*
 * Named colours as compile-time constants. Apart from LightGrey's 192, each channel is 0, 127 or
 * 255, so half intensity is 127: a Color of {128,128,128} does not compare equal to Grey.
 */
#pragma once

#include "window/Geometry.h"

namespace Palette {
inline constexpr Color LightGrey{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Magenta{255, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color DarkBlue{0, 0, 127};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color DarkGreen{0, 127, 0};
inline constexpr Color DarkRed{127, 0, 0};
inline constexpr Color Purple{127, 0, 127};
inline constexpr Color Violet{127, 0, 255};
inline constexpr Color Grey{127, 127, 127};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Cyan{0, 255, 255};
inline constexpr Color Orange{255, 127, 0};
}  // namespace Palette
