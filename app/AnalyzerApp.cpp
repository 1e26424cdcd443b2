#include "app/AnalyzerApp.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include "app/DialogTemplates.h"
#include "app/MenuResources.h"
#include "app/ProgramIcon.h"
#include "app/StartUp.h"

namespace {
constexpr int PictureWidth = 147;
constexpr int PictureHeight = 139;
}  // namespace

// The picture is compiled into the program library, whose resource object the
// linker would otherwise leave out; registering twice is harmless.
static void RegisterResources() {
  Q_INIT_RESOURCE(drawlens);
}

namespace {
// In the format a painter turns it into to draw it, once: otherwise every
// paint converts its sixteen colours again, on threads started for that.
QImage AsDrawn(const QImage& picture) {
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

// A PNG of the program's own, read as PNG alone: a reader left to detect the
// format asks every image format plugin first, loading each.
QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The picture at the screen's density; on a dense screen the one drawn at twice
// the size keeps its lines sharp.
QImage LoadPicture(bool dense) {
  RegisterResources();
  QImage picture;
  if (dense && !(picture = ReadPng(QStringLiteral(":/bitmap_1@2x.png"))).isNull()) {
    picture.setDevicePixelRatio(2.0);
    return AsDrawn(picture);
  }
  picture = ReadPng(QStringLiteral(":/bitmap_1.png"));
  if (!picture.isNull()) return AsDrawn(picture);
  picture = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
  picture.fill(QColor(192, 192, 192));
  return picture;
}
}  // namespace

AnalyzerApp::AnalyzerApp(AppState& state, Mode mode, std::span<const ViewEntry> views)
    : Application(Resources{&FindMenuResource, &FindDialogTemplate, ProgramIcon()}, mode),
      state_(state) {
  for (const ViewEntry& view : views) SetViewFactory(view.viewState, view.make);
}

void AnalyzerApp::SetViewFactory(int viewState, ViewFactory factory) {
  if (viewState < 0) return;
  if (factories_.size() <= static_cast<std::size_t>(viewState))
    factories_.resize(static_cast<std::size_t>(viewState) + 1, nullptr);
  factories_[static_cast<std::size_t>(viewState)] = factory;
}

ViewFactory AnalyzerApp::FactoryFor(int viewState) const {
  if (viewState < 0 || static_cast<std::size_t>(viewState) >= factories_.size()) return nullptr;
  return factories_[static_cast<std::size_t>(viewState)];
}

const QImage& AnalyzerApp::Picture() const {
  const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (gui != nullptr && gui->devicePixelRatio() >= 1.5) {
    static const QImage* const dense = new QImage(LoadPicture(true));
    return *dense;
  }
  static const QImage* const plain = new QImage(LoadPicture(false));
  return *plain;
}

TimeOfDay AnalyzerApp::Now() const {
  return state_.Clock ? state_.Clock() : SystemTimeOfDay();
}

void AnalyzerApp::SetGames(std::vector<Game> games) {
  games_ = std::move(games);
}

CivilDate AnalyzerApp::DateToday() const {
  if (Today) return Today();
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}
