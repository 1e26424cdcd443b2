#pragma once

#include <string>
#include <string_view>
#include <vector>

// One member of a JSON object as a results file needs it: a string as it is, a
// number as written, an array of strings and numbers as its items joined by
// blanks. Objects, nested arrays, true, false and null are not scalar.
struct JsonField {
  std::string key;
  std::string text;
  bool scalar = true;
};

struct JsonRecord {
  int line = 0;  // where the object begins
  std::vector<JsonField> fields;
};

struct JsonRecords {
  std::vector<JsonRecord> records;
  std::string error;  // empty when the whole text was read
  int errorLine = 0;
  bool noArray = false;  // an object holding no array of objects
};

// A JSON array of objects, as open-data portals give results, or an object holding one
// such array under any name. Strict JSON (no leading zeros); nesting deeper than a results
// file ever needs is refused rather than followed.
JsonRecords ReadJsonRecords(std::string_view text);
