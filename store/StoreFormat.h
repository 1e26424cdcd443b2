#pragma once

// What marks a file as a Drawlens store, and how its users share it.
namespace StoreFormat {
// PRAGMA application_id of every Drawlens store ("DrLn").
inline constexpr int ApplicationId = 0x44724C6E;
// The newest store version this program reads and writes. Version 1 holds the
// default game's draws from its first drawing; version 2 records its game's
// definition and its draws from any drawing of the game's schedule.
inline constexpr int SchemaVersion = 2;
inline constexpr int GameVersion = 2;
inline constexpr int FirstVersion = 1;
// How long a reader or writer waits for another program's transaction.
inline constexpr int BusyTimeoutMs = 1000;
}  // namespace StoreFormat
