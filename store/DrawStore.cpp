#include "store/DrawStore.h"

std::optional<std::string> DrawStore::ReplaceHistory(const DrawHistory&,
                                                     const std::optional<ImportNote>&) {
  return "The history cannot be replaced in " + Location() + ".";
}

std::optional<std::string> DrawStore::KeepCopy(const std::string& copyPath) const {
  return "No copy " + copyPath + " of " + Location() + " can be made.";
}

StoredCopy DrawStore::ReadCopy(const std::string& copyPath) const {
  return {std::nullopt, std::nullopt, "The copy " + copyPath + " cannot be read."};
}

JournalStep DrawStore::PlanStep(bool redo) const {
  JournalStep step;
  step.redo = redo;
  step.problem = Location() + " keeps no journal of its imports.";
  return step;
}

std::optional<std::string> DrawStore::WriteStep(const JournalStep&) {
  return Location() + " keeps no journal of its imports.";
}
