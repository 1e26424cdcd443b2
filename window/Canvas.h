#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "window/Geometry.h"
#include "window/TextRecord.h"

class QPainter;

// A window's retained backing image of its 640 by 440 client area, the texts
// drawn on it, and the painter that contexts share. A context that goes tells
// it what it changed, and the canvas passes that on to whoever shows it.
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

  // Every text drawn since the canvas was last cleared, in drawing order.
  const std::vector<TextRecord>& Texts() const { return texts_; }
  void RecordText(TextRecord record) { texts_.push_back(std::move(record)); }
  void ClearTexts() { texts_.clear(); }

  // Shared painter of the image, begun by the first live context.
  QPainter& BeginPainter();
  void EndPainter();

  void OnChange(ShowChange show) { show_ = std::move(show); }
  void Changed(const Rect& rect) const;

 private:
  QImage image_;
  std::vector<TextRecord> texts_;
  std::unique_ptr<QPainter> painter_;
  int painterUsers_ = 0;
  ShowChange show_;
};
