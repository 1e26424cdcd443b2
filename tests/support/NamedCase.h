#pragma once

#include <concepts>
#include <ostream>
#include <string>

// A row of a table of parameterised cases: derive the row's struct from it and
// give the name first, as in WindowCase{"Window1", 1, 4}. The row then prints
// as its name in test listings and failure messages, and CaseName names each
// test after it.
struct NamedCase {
  std::string name;
};

// A template, so that it is as good a match as GoogleTest's own catch-all
// printer and wins by its constraint; found through the namespace of NamedCase.
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };
