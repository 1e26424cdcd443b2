#include "app/DataCommands.h"

#include <memory>

#include <QFileInfo>
#include <QString>

#include "app/AnalyzerApp.h"
#include "app/HistoryStatusLine.h"
#include "app/MyTicketsStore.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "store/CsvDrawStore.h"
#include "store/DrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/HistoryImport.h"
#include "store/ImportPlan.h"
#include "store/ResultsReader.h"
#include "window/Window.h"

namespace {

// The program and its main window, which every dialog of the Data popup belongs to.
struct Main {
  AnalyzerApp& app;
  Window& window;
  AppState& State() const { return app.State(); }
};

constexpr const char* ResultsFiles = "Results files (*.csv *.txt *.tsv *.json);;All files (*)";
constexpr const char* HistoryFiles = "CSV history files (*.csv);;All files (*)";

struct Caption {
  ImportKind kind;
  const char* text;
};
constexpr Caption Captions[] = {{ImportKind::Replace, "Import Results"},
                                {ImportKind::Update, "Update from Results"}};

std::string CaptionOf(ImportKind kind) {
  for (const Caption& caption : Captions)
    if (caption.kind == kind) return caption.text;
  return {};
}

void Tell(const Main& main, const std::string& caption, const std::string& text,
          const std::string& details = {}, bool warning = false) {
  UserPrompt prompt{
      warning ? UserPrompt::Kind::Warning : UserPrompt::Kind::Message, caption, text, details, {}};
  main.app.Ask(prompt, main.window, nullptr);
}

// Where the history goes, or nothing said to the user why not.
DrawStore* StoreOf(const Main& main, const std::string& caption) {
  DrawStore* store = main.State().Store;
  if (store == nullptr)
    Tell(main, caption,
         "Nothing can be written in this run: it has no draw store (it uses the sample history, "
         "or a history that is only read).",
         "Start Drawlens without --history, or with a store or a history file of its own "
         "format, to import results.",
         true);
  return store;
}

void Adopt(const Main& main, DrawHistory history) {
  main.State().History = std::move(history);
  ShowHistoryOf(main.window, main.State().History);
}

void Write(const Main& main, const std::string& path, std::shared_ptr<const ImportPlan> plan,
           ImportKind kind) {
  DrawStore* store = StoreOf(main, CaptionOf(kind));
  if (store == nullptr) return;
  const ImportWritten written = WriteImport(*store, *plan, path, kind);
  if (written.error) {
    Tell(main, CaptionOf(kind), "Nothing was written.", *written.error, true);
    return;
  }
  // What the drawings it brought did for the tickets kept in the store.
  const std::string news =
      TicketNewsOfWrite(store->Location(), main.State().History, *plan->result);
  Adopt(main, *plan->result);
  Tell(main, CaptionOf(kind),
       PlanSummary(*plan, Stage::Done) +
           (written.copy.empty() ? "; \"Undo Last Import\" takes it back."
                                 : "; the previous history is kept in " + written.copy + ".") +
           (news.empty() ? "" : "\n" + news));
}

void Review(const Main& main, const std::string& path, ImportKind kind, Preference preference) {
  DrawStore* store = StoreOf(main, CaptionOf(kind));
  if (store == nullptr) return;
  const DrawHistory& stored = main.State().History;
  const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
  auto plan = std::make_shared<const ImportPlan>(
      PlanImport(ReadResultsFile(path, name, CalendarOf(stored)), name, kind, preference, stored,
                 IsSampleHistory(stored)));
  if (plan->Refused()) {
    if (!plan->conflicts.empty() && !plan->storedIsSample) {
      const UserPrompt choose{UserPrompt::Kind::Question,
                              CaptionOf(kind),
                              RefusalText(*plan),
                              "Nothing has been written yet.",
                              // The first, the default: Enter never overwrites a stored drawing.
                              {"Keep the Stored Numbers", "Take the File's Numbers"}};
      main.app.Ask(choose, main.window, [main, path, kind](const PromptAnswer& answer) {
        if (answer.choice == 0) Review(main, path, kind, Preference::Stored);
        if (answer.choice == 1) Review(main, path, kind, Preference::File);
      });
      return;
    }
    Tell(main, CaptionOf(kind), name + " cannot be used; nothing was written.",
         RefusalText(*plan) + (plan->storedIsSample && !plan->conflicts.empty()
                                   ? "\n\"Import Results...\" replaces the sample."
                                   : ""),
         true);
    return;
  }
  if (!plan->Writes()) {
    Tell(main, CaptionOf(kind),
         PlanSummary(*plan, Stage::Done) + "; the history is already up to date.",
         "Nothing was written.");
    return;
  }
  const UserPrompt confirm{
      UserPrompt::Kind::Question,
      CaptionOf(kind),
      PlanSummary(*plan, Stage::Planned) + ".",
      store->KeepsJournal()
          ? "\"Undo Last Import\" can take it back."
          : "The previous history will be kept in a copy beside " + store->Location() + ".",
      {kind == ImportKind::Replace ? "Import" : "Update"}};
  main.app.Ask(confirm, main.window, [main, path, plan, kind](const PromptAnswer& answer) {
    if (answer.choice == 0) Write(main, path, plan, kind);
  });
}

void AskForResults(const Main& main, ImportKind kind) {
  if (StoreOf(main, CaptionOf(kind)) == nullptr) return;
  main.app.Ask(UserPrompt{UserPrompt::Kind::OpenFile, CaptionOf(kind), ResultsFiles, {}, {}},
               main.window, [main, kind](const PromptAnswer& answer) {
                 if (answer.choice == 0) Review(main, answer.path, kind, Preference::None);
               });
}

}  // namespace

std::string MainTitle(const DrawHistory& history) {
  const Game& game = GameOf(history);
  if (!(game == LittleLotto())) return "Drawlens \u2014 " + game.name;
  return IsSampleHistory(history) ? "Drawlens (sample history)" : "Drawlens";
}

void ShowHistoryOf(Window& main, const DrawHistory& history) {
  main.SetTitle(MainTitle(history));
  RefreshHistoryStatus(main);
}

void ImportResults(AnalyzerApp& app, Window& window) {
  AskForResults(Main{app, window}, ImportKind::Replace);
}

void UpdateFromResults(AnalyzerApp& app, Window& window, const std::string* dropped) {
  if (dropped == nullptr) return AskForResults(Main{app, window}, ImportKind::Update);
  Review(Main{app, window}, *dropped, ImportKind::Update, Preference::None);
}

void ExportResults(AnalyzerApp& app, Window& mainWindow) {
  const Main main{app, mainWindow};
  main.app.Ask(UserPrompt{UserPrompt::Kind::SaveFile, "Export Results", HistoryFiles, {}, {}},
               main.window, [main](const PromptAnswer& answer) {
                 if (answer.choice != 0) return;
                 const DrawHistory& history = main.State().History;
                 if (std::optional<std::string> error =
                         CsvDrawStore::WriteFile(answer.path, ExportHistoryCsv(history))) {
                   Tell(main, "Export Results", "Nothing was written to " + answer.path + ".",
                        *error, true);
                   return;
                 }
                 const int last = history.DrawCount - 1;
                 Tell(main, "Export Results",
                      "Exported " + std::to_string(history.DrawCount) + " draws to " + answer.path +
                          "; the last is " + DateTextOf(DateOfArchiveDraw(history, last)) + " (" +
                          IsoDrawingText(CalendarOf(history), history.Origin + last) + ").");
               });
}

void UndoLastImport(AnalyzerApp& app, Window& mainWindow) {
  const Main main{app, mainWindow};
  const std::string caption = "Undo Last Import";
  DrawStore* store = StoreOf(main, caption);
  if (store == nullptr) return;
  auto plan = std::make_shared<const UndoPlan>(PlanUndo(*store, main.State().History));
  if (!plan->history) return Tell(main, caption, plan->problem, "Nothing was changed.");
  if (plan->alreadyBack)
    return Tell(
        main, caption,
        "The history is already as it was before the last import, " + UndoSummary(*plan) + ".",
        "Nothing was changed.");
  const UserPrompt confirm{UserPrompt::Kind::Question,
                           caption,
                           (plan->step ? "Take back " : "Put back ") + UndoSummary(*plan) + "?",
                           store->KeepsJournal()
                               ? "The store's journal keeps what it takes back."
                               : "The history as it is now will be kept in a copy too.",
                           {"Undo Import"}};
  main.app.Ask(confirm, main.window, [main, plan, caption](const PromptAnswer& answer) {
    if (answer.choice != 0) return;
    DrawStore* target = main.State().Store;
    if (target == nullptr) return;
    const ImportWritten written = WriteUndo(*target, *plan);
    if (written.error) return Tell(main, caption, "Nothing was changed.", *written.error, true);
    Adopt(main, *plan->history);
    if (plan->step) return Tell(main, caption, "Undid " + UndoSummary(*plan) + ".");
    Tell(main, caption,
         "Put back " + UndoSummary(*plan) +
             (written.copy.empty() ? "."
                                   : "; the history it replaced is kept in " + written.copy + "."));
  });
}
