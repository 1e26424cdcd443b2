#pragma once

#include <cstdint>
#include <span>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement with bound parameters; finalized when it goes.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // The result of preparing: SQLITE_OK or the error code.
  int PrepareResult() const { return prepareResult_; }
  void Bind(int parameter, std::int64_t value);
  // The text is copied, so it need not outlive the call.
  void BindText(int parameter, const std::string& text);
  // The bytes are copied, so they need not outlive the call.
  void BindBlob(int parameter, std::span<const std::uint8_t> bytes);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  void Reset();
  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int Type(int column) const;
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  // Valid until the next Step, Reset or the statement's end.
  std::span<const std::uint8_t> Blob(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareResult_ = 0;
};
