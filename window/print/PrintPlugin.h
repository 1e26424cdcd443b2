#pragma once

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The printing plugin, a module of its own so that only printing loads Qt's
// print support: it shows the print dialog and paints on the printer picked.
namespace PrintPlugin {

using Paint = std::function<void(QPagedPaintDevice& device)>;
// Shows Qt's print dialog over `parent`; `paint` runs once a printer was picked.
using PrintFunction = void (*)(QWidget* parent, const Paint& paint);
inline constexpr const char* FunctionName = "drawlens_print";

}  // namespace PrintPlugin
