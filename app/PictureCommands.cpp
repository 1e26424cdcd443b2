#include "app/PictureCommands.h"

#include <optional>
#include <string>
#include <string_view>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QStandardPaths>

#include "app/AnalyzerApp.h"
#include "app/Commands.h"
#include "app/ViewFigures.h"
#include "store/FileReplacement.h"
#include "window/Keys.h"
#include "window/PicturePrint.h"
#include "window/Window.h"

namespace {

constexpr ContextItem Items[] = {
    {"Save Picture...", Command::SavePicture, KeyCode(Qt::Key_S, Qt::ControlModifier)},
    {"Copy Picture", Command::CopyPicture, KeyCode(Qt::Key_C, Qt::ControlModifier)},
    {"Copy Figures", Command::CopyFigures,
     KeyCode(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier)},
    {"Print...", Command::PrintPicture, KeyCode(Qt::Key_P, Qt::ControlModifier)},
};

// Where a picture is offered to go: the user's pictures folder, or home without one.
std::string ProposedPath(const std::string& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QString::fromStdString(fileName)).toStdString();
}

void Warn(AnalyzerApp& app, Window& window, const std::string& message) {
  app.Ask(UserPrompt{UserPrompt::Kind::Warning, window.Title(), message, {}, {}}, window, nullptr);
}

void SavePicture(AnalyzerApp& app, Window& window, int viewState) {
  UserPrompt prompt{UserPrompt::Kind::SaveFile, "Save Picture", "PNG pictures (*.png)", {}, {}};
  prompt.path = ProposedPath(PictureFileName(app.State(), viewState));
  app.Ask(prompt, window, [&app, &window](const PromptAnswer& answer) {
    if (answer.choice != 0) return;
    QString path = QString::fromStdString(answer.path);
    if (QFileInfo(path).suffix().isEmpty()) path += ".png";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string problem = "the picture cannot be encoded.";
    // As an export: written beside the file and renamed over it, and only ever
    // over a regular file, never over a FIFO, a device or a folder.
    if (window.GrabClient().save(&buffer, "PNG")) {
      std::optional<FileReplacement> file = FileReplacement::Prepare(
          path.toStdString(), std::string_view(png.constData(), png.size()), problem);
      if (file) {
        std::optional<std::string> failure = file->Commit();
        if (!failure) return;
        problem = *failure;
      }
    }
    Warn(app, window,
         "The picture could not be saved as " + path.toStdString() + ": " + problem +
             " Nothing was written; choose another folder or file name.");
  });
}

void CopyFigures(const AppState& state, int viewState) {
  const FigureTable figures = ViewFigures(state, viewState);
  if (figures.IsEmpty()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(TabSeparated(figures)));
}

void PrintPicture(AnalyzerApp& app, Window& window, int viewState) {
  const std::vector<std::string> header{window.Title(), DrawsCovered(app.State(), viewState)};
  std::string pdf = PictureFileName(app.State(), viewState);
  pdf.replace(pdf.size() - 4, 4, ".pdf");
  app.AskPrinter(window, ProposedPath(pdf), [&app, &window, header](QPagedPaintDevice& printer) {
    if (PrintOnPage(printer, window.GrabClient(), header)) return;
    Warn(app, window,
         "The page could not be printed: the printer cannot be used. Check that it is ready, or "
         "print to a file.");
  });
}

}  // namespace

std::span<const ContextItem> PictureMenuItems() {
  return Items;
}

void RunPictureCommand(AnalyzerApp& app, Window& window, int viewState, int command) {
  switch (command) {
    case Command::SavePicture:
      SavePicture(app, window, viewState);
      break;
    case Command::CopyPicture:
      QGuiApplication::clipboard()->setImage(window.GrabClient());
      break;
    case Command::CopyFigures:
      CopyFigures(app.State(), viewState);
      break;
    case Command::PrintPicture:
      PrintPicture(app, window, viewState);
      break;
    default:
      break;
  }
}
