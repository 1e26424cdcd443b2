#pragma once

#include <functional>
#include <string>
#include <vector>

// A question put to the user in one of the platform's standard dialogs.
struct UserPrompt {
  enum class Kind { OpenFile, SaveFile, Question, Message, Warning };
  Kind kind = Kind::Message;
  std::string caption;
  // The question or message; for a file, the file types ("Results (*.csv);;All files (*)").
  std::string text;
  std::string details;               // shown under the text
  std::vector<std::string> choices;  // a question's buttons, the first the default; Cancel follows
  std::string path{};                // the file a file dialog proposes, if any
};

struct PromptAnswer {
  int choice = -1;  // the button of a question, 0 for a file chosen or a message seen; -1 cancelled
  std::string path;  // the file chosen
};

using PromptReply = std::function<void(const PromptAnswer& answer)>;
