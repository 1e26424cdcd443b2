/*
 * Turns item models into delimited text or a printed page, and puts finished text on disk. Text
 * and Print walk a model alike, horizontal header first and then row by row, taking the display
 * text of the cells, so a sorted proxy model comes out in its sorted order. Save knows nothing of
 * models and takes a string such as Text returns.
 */
#include "app/TableOutput.h"

#include <QAbstractItemModel>
#include <QPagedPaintDevice>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// With a tab as separator nothing is quoted: tabs and line feeds inside a field become blanks, so
// that a row stays on one line.
QString Field(QString text, QChar separator) {
  if (separator == '\t') return text.replace('\t', ' ').replace('\n', ' ');
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
  return '"' + text.replace("\"", "\"\"") + '"';
}

}  // namespace

namespace TableOutput {

QString Text(const QAbstractItemModel& model, QChar separator, const QStringList& before) {
  QString text;
  for (const QString& line : before) text += line + "\n";
  QStringList header;
  for (int c = 0; c < model.columnCount(); ++c)
    header << Field(model.headerData(c, Qt::Horizontal).toString(), separator);
  text += header.join(separator) + "\n";
  for (int r = 0; r < model.rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < model.columnCount(); ++c)
      row << Field(model.index(r, c).data().toString(), separator);
    text += row.join(separator) + "\n";
  }
  return text;
}

void Print(QPagedPaintDevice& printer, const QString& title, const QStringList& paragraphs,
           const std::vector<Captioned>& tables) {
  // Text from outside is escaped before it joins the markup, so a name such as A<B prints as
  // typed.
  QString html = "<h2>" + title.toHtmlEscaped() + "</h2>";
  for (const QString& paragraph : paragraphs) html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
  for (const Captioned& table : tables) {
    const QAbstractItemModel& model = *table.model;
    if (!table.caption.isEmpty()) html += "<h3>" + table.caption.toHtmlEscaped() + "</h3>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
    for (int c = 0; c < model.columnCount(); ++c)
      html += "<th>" + model.headerData(c, Qt::Horizontal).toString().toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (int r = 0; r < model.rowCount(); ++r) {
      html += "<tr>";
      for (int c = 0; c < model.columnCount(); ++c)
        html += "<td>" + model.index(r, c).data().toString().toHtmlEscaped() + "</td>";
      html += "</tr>";
    }
    html += "</table>";
  }
  QTextDocument document;
  document.setHtml(html);
  document.print(&printer);
}

std::optional<std::string> Save(const std::string& path, const QString& text) {
  QSaveFile file(QString::fromStdString(path));
  // The order matters: a failed open or write returns before commit, and QSaveFile then drops its
  // temporary file and leaves the old one untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    return "it could not be written (" + file.errorString().toStdString() + ")";
  return std::nullopt;
}

}  // namespace TableOutput
