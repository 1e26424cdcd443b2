#include "app/HistoryChoice.h"

#include <cstdio>

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "store/EmbeddedHistory.h"

bool OfferSampleHistory(const std::string& error) {
  QMessageBox box(QMessageBox::Warning, "Drawlens",
                  "The draw history cannot be opened.\n\n" + QString::fromStdString(error));
  box.setInformativeText(
      "You can start with the sample history that Drawlens carries. It is not saved, and the "
      "file above is left as it is.");
  QPushButton* sample = box.addButton("Start with the sample history", QMessageBox::AcceptRole);
  box.addButton("Quit", QMessageBox::RejectRole);
  box.setDefaultButton(sample);
  box.exec();
  return box.clickedButton() == sample;
}

std::optional<OpenedHistory> HistoryToWorkOn(const std::optional<std::string>& historyPath,
                                             const SampleHistoryQuestion& ask, const Game& game) {
  OpenedHistory opened = OpenHistory(historyPath, HistoryUse::Save, game);
  if (!opened.history) {
    if (!ask(opened.error)) return std::nullopt;
    opened.history = EmbeddedHistory();
    opened.store.reset();
  } else if (!opened.error.empty()) {
    // A history that opens but takes no saves (a results file of another shape):
    // say so now rather than at the first save.
    std::fprintf(stderr, "drawlens: %s\n", opened.error.c_str());
  }
  return opened;
}
