#include "window/print/PrintPlugin.h"

#include <type_traits>

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void drawlens_print(QWidget* parent, const PrintPlugin::Paint& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() == QDialog::Accepted) paint(printer);
}

// The type the program looks the function up by must be the one defined here.
static_assert(std::is_same_v<decltype(&drawlens_print), PrintPlugin::PrintFunction>);
