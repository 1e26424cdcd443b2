#include "store/CsvDrawStore.h"

#include <filesystem>

#include "store/FileReading.h"
#include "store/FileReplacement.h"
#include "store/HistoryFile.h"
#include "store/PathKind.h"
#include "store/StoreRules.h"

CsvDrawStore::CsvDrawStore(std::string path, const DrawHistory& history)
    : path_(std::move(path)),
      archive_(history.DrawArchive),
      calendar_(history.Calendar),
      origin_(history.Origin) {}

std::optional<std::string> CsvDrawStore::SaveDraw(int index, const Draw& draw) {
  const std::string failed = SaveDrawFailed(path_);
  const GameCalendar& calendar = calendar_ ? *calendar_ : *LittleLottoCalendar();
  if (std::optional<std::string> error = CheckDrawToSave(draw, calendar.Rules()))
    return failed + *error;
  const int drawCount = static_cast<int>(archive_.size());
  if (std::optional<std::string> error =
          CheckSaveIndex(index, drawCount, SaveTarget::HistoryFile, calendar.Count() - origin_))
    return failed + *error;
  if (std::optional<std::string> error = CheckUnchanged()) return failed + *error;
  std::vector<Draw> changed = archive_;
  if (index == drawCount)
    changed.push_back(draw);
  else
    changed[index] = draw;
  if (std::optional<std::string> error = Write(changed, origin_)) return failed + *error;
  archive_ = std::move(changed);
  return std::nullopt;
}

std::optional<std::string> CsvDrawStore::ReplaceAll(const DrawHistory& history) {
  const std::string failed = ReplaceAllFailed(path_);
  if (std::optional<std::string> error = CheckHistory(history)) return failed + *error;
  const Game& game = calendar_ ? calendar_->Rules() : LittleLotto();
  if (std::optional<std::string> difference = RuleDifference(game, GameOf(history)))
    return failed + "it holds the drawings of " + game.name + ", and the history's game " +
           GameOf(history).name + " differs from it in " + *difference + ".";
  if (std::optional<std::string> error = Write(history.DrawArchive, history.Origin))
    return failed + *error;
  archive_ = history.DrawArchive;
  origin_ = history.Origin;
  return std::nullopt;
}

std::optional<std::string> CsvDrawStore::ReplaceHistory(const DrawHistory& history,
                                                        const std::optional<ImportNote>&) {
  // An import was worked out from the history as read.
  if (std::optional<std::string> error = CheckUnchanged()) return ReplaceAllFailed(path_) + *error;
  // A CSV history holds nothing but the draws; its source is the file itself.
  return ReplaceAll(history);
}

std::optional<std::string> CsvDrawStore::KeepCopy(const std::string& copyPath) const {
  std::error_code ec;
  if (!std::filesystem::copy_file(path_, copyPath, ec))
    return "The copy " + copyPath + " of " + path_ + " could not be made: " + ec.message() + ".";
  return std::nullopt;
}

StoredCopy CsvDrawStore::ReadCopy(const std::string& copyPath) const {
  HistoryLoad load = LoadHistoryFile(copyPath, calendar_);
  return {std::move(load.history), std::nullopt, std::move(load.error)};
}

std::optional<std::string> CsvDrawStore::CheckUnchanged() const {
  // Writing the whole file would silently undo what another program wrote to
  // it. A file that is gone loses nothing by being written again; anything
  // else than a regular file is left to the write to refuse (a pipe read here
  // would wait for a writer).
  if (KindOf(path_) != PathKind::RegularFile) return std::nullopt;
  // Read as the file of Drawlens's own format it was opened as, or in any shape the reader knows.
  const FileContents contents = ReadFileBounded(path_, MaximumResultsBytes);
  HistoryLoad now;
  if (contents.bytes) now = ParseHistoryCsv(*contents.bytes, path_, calendar_);
  if (!now.history) now = LoadHistoryFile(path_, calendar_);
  if (!now.history || now.history->DrawArchive != archive_ || now.history->Origin != origin_)
    return ChangedSinceRead();
  return std::nullopt;
}

std::optional<std::string> CsvDrawStore::Write(const std::vector<Draw>& archive, int origin) {
  return WriteFile(path_, WriteHistoryCsv(HistoryFromArchive(archive, calendar_, origin)));
}

std::optional<std::string> CsvDrawStore::WriteFile(const std::string& path,
                                                   const std::string& text) {
  return ReplaceFile(path, text);
}
