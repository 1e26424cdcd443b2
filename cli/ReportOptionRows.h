#pragma once

#include <span>

// Every option of `drawlens report`, as its --help lists them.
struct ReportOptionRow {
  const char* name;
  const char* valueName;
  const char* description;
};

std::span<const ReportOptionRow> ReportOptionRows();
