#include "app/RawArgument.h"

#include <optional>
#include <string_view>

namespace {

bool Decodes(std::string_view argument, const QString& value) {
  return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())) == value;
}

// What follows "-NAME=" or "--NAME=" in `argument`, or nothing.
std::optional<std::string_view> Attached(std::string_view argument, std::string_view name) {
  for (std::string_view dashes : {"--", "-"}) {
    if (!argument.starts_with(dashes)) continue;
    std::string_view rest = argument.substr(dashes.size());
    if (rest.starts_with(name) && rest.substr(name.size()).starts_with('='))
      return rest.substr(name.size() + 1);
  }
  return std::nullopt;
}

bool Names(std::string_view argument, std::string_view name) {
  return argument == "--" + std::string(name) || argument == "-" + std::string(name);
}

}  // namespace

std::string RawArgument(int argc, char** argv, const QStringList& names, const QString& value) {
  std::optional<std::string> found;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    for (const QString& option : names) {
      const std::string name = option.toStdString();
      if (Names(argument, name) && i + 1 < argc) {
        const std::string_view next = argv[i + 1];
        if (Decodes(next, value)) found = std::string(next);
        ++i;
        break;
      }
      if (std::optional<std::string_view> attached = Attached(argument, name)) {
        if (Decodes(*attached, value)) found = std::string(*attached);
        break;
      }
    }
  }
  return found ? *found : value.toStdString();
}
