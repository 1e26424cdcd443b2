#include "app/ProgramIcon.h"

#include <array>

#include <QIcon>

#include "window/DeferredIcon.h"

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

}  // namespace

// Decoded on the first question that needs a picture; its sizes it knows without.
const QIcon& ProgramIcon() {
  static const QIcon* const icon = [] {
    QList<QSize> sizes;
    for (int size : IconSizes) sizes.append(QSize(size, size));
    return new QIcon(DeferredIcon::Make([] { return Decoded(); }, sizes));
  }();
  return *icon;
}
