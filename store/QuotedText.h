#pragma once

#include <string>
#include <string_view>

// The text without the blanks and tabs around it.
std::string_view TrimmedBlanks(std::string_view text);

// "\"text\"", cut to a readable length, as every message of a file read quotes what it found.
std::string QuotedText(std::string_view text);
