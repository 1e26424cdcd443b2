#pragma once

// Command and control numbers shared by the windows.
namespace Command {
inline constexpr int About = 12;
inline constexpr int FirstViewButton = 1000;  // 1000..1009 open views 1..10
inline constexpr int ExitProgram = 1010;
inline constexpr int ExitView = 1013;
inline constexpr int NumberDown = 1015;
inline constexpr int NumberUp = 1016;
inline constexpr int ExitSecondLevel = 1017;
inline constexpr int GenerateRandom = 1019;
inline constexpr int OpenSecondLevel = 1020;
inline constexpr int SaveEntry = 1000;  // the data entry view's own meaning of 1000
inline constexpr int PaintDatePanel = 11115;
inline constexpr int RedrawPatterns = 11116;
inline constexpr int RedrawSkipping = 11117;
inline constexpr int RedrawEntry = 11118;
}  // namespace Command
