#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "window/Geometry.h"
#include "window/ShownTexts.h"
#include "window/TextRecord.h"

class QPainter;

// A window's retained backing image of its 640 by 440 client area, the texts
// it shows, and the painter that contexts share. A context that goes tells it
// what it changed, and the canvas passes that on to whoever shows it.
class Canvas {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 440;
  static constexpr Rect Area{0, 0, Width, Height};

  using ShowChange = std::function<void(const Rect&)>;

  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

  // The texts the image shows now, in drawing order: a text stays listed while
  // any of its ink (a text of blanks: its cell) is left uncovered by the texts,
  // rectangles and pictures drawn after it. Lines cover nothing; they only
  // ever cross a text.
  const std::vector<TextRecord>& Texts() const { return texts_.List(); }
  // An opaque rectangle now covers `area`.
  void Cover(const Rect& area) { texts_.Cover(area); }
  // A text drawn opaque over `cell`, showing in `shown`.
  void RecordText(TextRecord record, const Rect& cell, const Rect& shown) {
    texts_.Add(std::move(record), cell, shown);
  }

  // Shared painter of the image, begun by the first live context.
  QPainter& BeginPainter();
  void EndPainter();

  void OnChange(ShowChange show) { show_ = std::move(show); }
  void Changed(const Rect& rect) const;

 private:
  QImage image_;
  ShownTexts texts_{Width, Height};
  std::unique_ptr<QPainter> painter_;
  int painterUsers_ = 0;
  ShowChange show_;
};
