#pragma once

#include <vector>

#include <QDialog>
#include <QIcon>
#include <QImage>

#include "window/Geometry.h"
#include "window/TextRecord.h"

struct DialogTemplate;
class QPushButton;

// A modal dialog made from a dialog template. Dialog units become pixels by
// the system font's base units: x * baseX / 4 across, y * baseY / 8 down.
class DialogWidget : public QDialog {
 public:
  static constexpr int OkId = 1;

  DialogWidget(const DialogTemplate& dialog, QWidget* parent, const QIcon& icon);
  ~DialogWidget() override;

  static int UnitsToPixelsX(int units);
  static int UnitsToPixelsY(int units);
  static Rect UnitsToPixels(int x, int y, int width, int height);

  // Where the template puts the dialog, in pixels from its parent's client origin.
  const Rect& Placement() const { return placement_; }
  // Every text the dialog shows, at its place in the dialog's client area.
  const std::vector<TextRecord>& Texts() const { return texts_; }
  QPushButton* OkButton() const { return ok_; }
  // The client area as shown.
  QImage Grab();

 private:
  Rect placement_;
  std::vector<TextRecord> texts_;
  QPushButton* ok_ = nullptr;
};
