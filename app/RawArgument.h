#pragma once

#include <string>

#include <QString>

// The command-line argument that Qt's parser gave as `value`, byte for byte.
// Qt decodes arguments as UTF-8 and replaces bytes that are not, so a file
// name that is not valid UTF-8 is taken from argv itself ("--history=FILE" and
// "--history FILE" alike). The last match wins, as the parser's last value does.
std::string RawArgument(int argc, char** argv, const QString& value);
