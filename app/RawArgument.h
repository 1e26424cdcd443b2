#pragma once

#include <string>

#include <QString>
#include <QStringList>

// The value of the option called one of `names` that Qt's parser gave as
// `value`, byte for byte. Qt decodes arguments as UTF-8 and replaces bytes
// that are not, so a file name that is not valid UTF-8 is taken from argv
// itself ("--history=FILE" and "--history FILE" alike). Only that option's
// values are looked at, since two names that are not UTF-8 may decode alike;
// the last one wins, as the parser's last value does.
std::string RawArgument(int argc, char** argv, const QStringList& names, const QString& value);
