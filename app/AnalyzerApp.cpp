#include "app/AnalyzerApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

#include "app/DialogTemplates.h"
#include "app/MenuResources.h"
#include "app/StartUp.h"

namespace {
constexpr int PictureWidth = 147;
constexpr int PictureHeight = 139;

QIcon ProgramIcon();
}  // namespace

// The picture and the icon are compiled into the program library, whose resource
// object the linker would otherwise leave out; registering twice is harmless.
static void RegisterResources() {
  Q_INIT_RESOURCE(drawlens);
}

namespace {
QIcon ProgramIcon() {
  RegisterResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/drawlens-%1.png").arg(size), QSize(size, size));
  return icon;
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
  if (picture_.isNull()) {
    // On a dense screen the picture drawn at twice the size keeps its lines sharp.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (gui != nullptr && gui->devicePixelRatio() >= 1.5 &&
        picture_.load(QStringLiteral(":/bitmap_1@2x.png")))
      picture_.setDevicePixelRatio(2.0);
    else
      picture_.load(QStringLiteral(":/bitmap_1.png"));
    if (picture_.isNull()) {
      picture_ = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
      picture_.fill(QColor(192, 192, 192));
    }
  }
  return picture_;
}

TimeOfDay AnalyzerApp::Now() const {
  return state_.Clock ? state_.Clock() : SystemTimeOfDay();
}
