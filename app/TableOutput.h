#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "window/UserPrompt.h"

class QAbstractItemModel;
class QPagedPaintDevice;

// What the "Tools" dialogs that keep or show tickets do with their tables:
// copy them as tab-separated text, save them as CSV and print them, with the
// summary above. A dialog asks for its files and printer through the program,
// so that a run without a screen answers as it answers every other prompt.
struct DialogPrompts {
  // A file to open or save (UserPrompt::Kind::OpenFile or SaveFile).
  std::function<void(const UserPrompt& prompt, PromptReply reply)> ask;
  // A printer; headless a PDF file proposed as `proposedPdf`.
  std::function<void(const std::string& proposedPdf, std::function<void(QPagedPaintDevice&)> print)>
      askPrinter;
};

namespace TableOutput {

// The model's header and rows, fields separated by `separator` (a tab for the
// clipboard, a comma for CSV, where a field holding a comma, quote or line
// break is quoted); the lines before it come first, each alone on its line.
QString Text(const QAbstractItemModel& model, QChar separator, const QStringList& before = {});
// The title, the paragraphs and the tables, each under its caption, on `printer`.
struct Captioned {
  QString caption;  // may be empty
  const QAbstractItemModel* model;
};
void Print(QPagedPaintDevice& printer, const QString& title, const QStringList& paragraphs,
           const std::vector<Captioned>& tables);
// Writes the text to `path` (beside it, then renamed over it); what went wrong or nothing.
std::optional<std::string> Save(const std::string& path, const QString& text);

}  // namespace TableOutput
