#include "app/RawArgument.h"

#include <string_view>

std::string RawArgument(int argc, char** argv, const QString& value) {
  for (int i = argc - 1; i > 0; --i) {
    std::string_view argument = argv[i];
    if (QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())) == value)
      return std::string(argument);
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with('-') || equals == std::string_view::npos) continue;
    const std::string_view after = argument.substr(equals + 1);
    if (QString::fromLocal8Bit(after.data(), static_cast<qsizetype>(after.size())) == value)
      return std::string(after);
  }
  return value.toStdString();
}
