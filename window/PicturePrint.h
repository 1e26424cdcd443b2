#pragma once

#include <string>
#include <vector>

#include <QRectF>
#include <QSizeF>

class QImage;
class QPagedPaintDevice;

// Where a picture goes on a page below a header `headerHeight` high: as large
// as fits, its shape kept, centred across the page.
QRectF FitPicture(const QRectF& page, const QSizeF& picture, qreal headerHeight);

// Prints the picture on one page with the header's lines above it. False when
// the device cannot be painted on (no printer, a file that cannot be written).
bool PrintOnPage(QPagedPaintDevice& device, const QImage& picture,
                 const std::vector<std::string>& header);
