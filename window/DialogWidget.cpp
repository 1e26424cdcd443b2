#include "window/DialogWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "window/DialogTemplate.h"
#include "window/SystemFont.h"

namespace {
constexpr int IconSize = 32;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}
}  // namespace

int DialogWidget::UnitsToPixelsX(int units) {
  return units * SystemFont::BaseUnitX() / 4;
}
int DialogWidget::UnitsToPixelsY(int units) {
  return units * SystemFont::BaseUnitY() / 8;
}

Rect DialogWidget::UnitsToPixels(int x, int y, int width, int height) {
  const int left = UnitsToPixelsX(x);
  const int top = UnitsToPixelsY(y);
  return Rect{left, top, left + UnitsToPixelsX(width), top + UnitsToPixelsY(height)};
}

DialogWidget::DialogWidget(const DialogTemplate& dialog, QWidget* parent, const QIcon& icon)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      placement_(UnitsToPixels(dialog.x, dialog.y, dialog.width, dialog.height)) {
  setWindowTitle(ToQString(dialog.caption));
  setFont(SystemFont::Font());
  setFixedSize(placement_.Width(), placement_.Height());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  for (const DialogControl& control : dialog.controls) {
    const Rect area = UnitsToPixels(control.x, control.y, control.width, control.height);
    switch (control.kind) {
      case DialogControlKind::Text:
      case DialogControlKind::CentredText: {
        auto* label = new QLabel(ToQString(control.text), this);
        label->setGeometry(ToQRect(area));
        label->setWordWrap(true);
        label->setAlignment(
            Qt::AlignTop |
            (control.kind == DialogControlKind::CentredText ? Qt::AlignHCenter : Qt::AlignLeft));
        label->setFont(SystemFont::Font());
        texts_.push_back(TextRecord{area.left, area.top, std::string(control.text), Color{}});
        break;
      }
      case DialogControlKind::BlackFrame: {
        auto* frame = new QFrame(this);
        frame->setGeometry(ToQRect(area));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        frame->lower();
        break;
      }
      case DialogControlKind::Icon: {
        // An icon control shows the icon at its own size, whatever the template says.
        auto* label = new QLabel(this);
        label->setGeometry(area.left, area.top, IconSize, IconSize);
        label->setPixmap(icon.pixmap(IconSize, IconSize));
        break;
      }
      case DialogControlKind::OkButton: {
        ok_ = new QPushButton(ToQString(control.text.empty() ? "OK" : control.text), this);
        ok_->setObjectName(QString::number(OkId));
        ok_->setGeometry(ToQRect(area));
        ok_->setFont(SystemFont::Font());
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
        break;
      }
    }
  }
}

DialogWidget::~DialogWidget() = default;

QImage DialogWidget::Grab() {
  const qreal ratio = devicePixelRatio();
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(192, 192, 192));
  render(&image);
  return image;
}
