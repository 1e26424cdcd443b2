#pragma once

// What marks a file as a Drawlens store, and how its users share it.
namespace StoreFormat {
// PRAGMA application_id of every Drawlens store ("DrLn").
inline constexpr int ApplicationId = 0x44724C6E;
inline constexpr int SchemaVersion = 1;
// How long a reader or writer waits for another program's transaction.
inline constexpr int BusyTimeoutMs = 1000;
}  // namespace StoreFormat
