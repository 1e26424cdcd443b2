/*
 * Owns one prepared SQLite statement until destruction; a failed prepare is remembered and
 * returned by Step, so callers can bind first and check one code.
 */
#include "store/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
    : prepareResult_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Bind(int parameter, std::int64_t value) {
  sqlite3_bind_int64(statement_, parameter, value);
}

void SqliteStatement::BindText(int parameter, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may be gone before Step runs.
  sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
}

int SqliteStatement::Step() {
  return statement_ == nullptr ? prepareResult_ : sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
  // A stepped statement refuses new bindings until it is reset, and a reset alone keeps the old
  // values.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::Type(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // A NULL column reads as empty, and the text ends at its first zero byte.
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

void SqliteStatement::BindBlob(int parameter, std::span<const std::uint8_t> bytes) {
  sqlite3_bind_blob64(statement_, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

// The span points into SQLite's own memory: use or copy it before the next Step, Reset or
// destruction.
std::span<const std::uint8_t> SqliteStatement::Blob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  if (bytes == nullptr || size <= 0) return {};
  return {bytes, static_cast<std::size_t>(size)};
}
