#include "app/MyTicketsStore.h"

#include <filesystem>

#include "analysis/TicketResults.h"
#include "app/AppState.h"
#include "app/StoreLocation.h"
#include "store/DrawStore.h"
#include "store/ImportJournal.h"
#include "store/TicketTable.h"

TicketPlace TicketPlaceAt(const std::string& storePath) {
  if (IsCsvHistoryPath(storePath))
    return {std::nullopt, storePath +
                              " is a CSV history file, which keeps drawings alone; tickets are "
                              "kept in a Drawlens store."};
  return {storePath, {}};
}

TicketPlace TicketPlaceOf(const DrawStore* store) {
  if (store == nullptr)
    return {std::nullopt,
            "This run has no draw store to keep tickets in (it uses a history that is only read)."};
  return TicketPlaceAt(store->Location());
}

KeptTickets ReadKeptTickets(const std::string& path, const Game& game) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  TicketTable::Opened opened = TicketTable::Open(path, game, TicketTable::Access::ReadOnly);
  if (!opened.table) return {{}, opened.error};
  TicketTable::Read read = opened.table->Tickets();
  return {std::move(read.tickets), std::move(read.error)};
}

namespace {

std::string NewsOf(const std::string& path, const DrawHistory& history,
                   const std::vector<int>& brought) {
  if (IsCsvHistoryPath(path)) return {};
  const KeptTickets kept = ReadKeptTickets(path, GameOf(history));
  if (kept.error) return *kept.error;
  if (kept.tickets.empty()) return {};
  return NewsText(TicketNews(history, kept.tickets, brought));
}

}  // namespace

std::string TicketNewsOfDrawing(const std::string& path, const DrawHistory& history, int index) {
  return NewsOf(path, history, {history.Origin + index});
}

std::string TicketNewsOfWrite(const std::string& path, const DrawHistory& before,
                              const DrawHistory& after) {
  std::vector<int> brought;
  for (const JournalRow& row :
       DiffOf(before.DrawArchive, before.Origin, after.DrawArchive, after.Origin))
    if (row.after) brought.push_back(static_cast<int>(row.index));
  return NewsOf(path, after, brought);
}

int NextDrawingOf(const DrawHistory& history) {
  return std::min(history.Origin + history.DrawCount, CalendarOf(history).Count() - 1);
}

std::optional<std::string> AddTicketsToStore(const AppState& state,
                                             const std::vector<Draw>& tickets,
                                             const std::string& name) {
  const TicketPlace place = TicketPlaceOf(state.Store);
  if (!place.path) return place.error;
  TicketTable::Opened opened =
      TicketTable::Open(*place.path, GameOf(state.History), TicketTable::Access::ReadWrite);
  if (!opened.table) return opened.error;
  std::vector<Ticket> kept;
  for (const Draw& numbers : tickets)
    kept.push_back(Ticket{0, name, numbers, NextDrawingOf(state.History), 0});
  return opened.table->Add(kept);
}
