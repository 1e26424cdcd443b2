#include "app/ProgramIcon.h"

#include <array>

#include <QIcon>
#include <QIconEngine>

// The icon is compiled into the program library, whose resource object the
// linker would otherwise leave out; registering twice is harmless.
static void RegisterIconResources() {
  Q_INIT_RESOURCE(drawlens);
}

namespace {

constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

// Never destroyed: a pixmap must not be torn down after the application object.
const QIcon& Decoded() {
  static const QIcon* const icon = [] {
    RegisterIconResources();
    auto* made = new QIcon;
    for (int size : IconSizes)
      made->addFile(QStringLiteral(":/icons/drawlens-%1.png").arg(size), QSize(size, size));
    return made;
  }();
  return *icon;
}

// Answers from the decoded icon, which it makes on the first question that
// needs a picture; the sizes it knows without.
class ProgramIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Decoded().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Decoded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Decoded().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return Decoded().availableSizes(mode, state);
    QList<QSize> sizes;
    for (int size : IconSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("ProgramIconEngine"); }
  QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

const QIcon& ProgramIcon() {
  static const QIcon* const icon = new QIcon(new ProgramIconEngine);
  return *icon;
}
