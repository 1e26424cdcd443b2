// Each exit status, from a real run of a command, means one thing for every command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/StoreLock.h"
#include "cli/ExitStatus.h"
#include "store/HistoryFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

// A history of 364 draws with nothing of the sample, draw `changed` (when not -1) other again.
std::string OwnHistory(int changed) {
  std::vector<Draw> archive;
  for (int i = 0; i < 364; ++i) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 26));
  if (changed >= 0) archive[static_cast<std::size_t>(changed)] = MakeDraw(6, 7, 8, 9, 10);
  return WriteHistoryCsv(HistoryFromArchive(archive));
}

struct StatusCase : NamedCase {
  int status;
  std::vector<std::string> args;  // "HOME/" stands for the scratch home
  // Sets the home up; what it returns is held for the run (a lock).
  std::function<std::shared_ptr<void>(const ScratchHome&)> setUp;
};

std::shared_ptr<void> Nothing(const ScratchHome&) {
  return nullptr;
}

// The user's own store, of a history that is not the sample.
std::shared_ptr<void> OwnStore(const ScratchHome& home) {
  std::ofstream(home / "own.csv") << OwnHistory(-1);
  EXPECT_EQ(RunDrawlens(home, {"import", (home / "own.csv").string()}).exitCode, 0);
  return nullptr;
}

const StatusCase Cases[] = {
    {{"DoneReport"}, ExitStatus::Done, {"report", "history"}, &Nothing},
    {{"DoneHelp"}, ExitStatus::Done, {"import", "--help"}, &Nothing},
    {{"UnreadableStore"},
     ExitStatus::ReadOrWriteFailed,
     {"report", "history", "--history", "HOME/missing.sqlite"},
     &Nothing},
    {{"DamagedStore"},
     ExitStatus::ReadOrWriteFailed,
     {"export", "--history", "HOME/damaged.sqlite"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       std::ofstream(home / "damaged.sqlite")
           << std::string("SQLite format 3\0", 16) << std::string(2000, 'x');
       return nullptr;
     }},
    {{"UnknownOptionOfReport"}, ExitStatus::WrongCommandLine, {"report", "--colour"}, &Nothing},
    {{"ImportWithoutFile"}, ExitStatus::WrongCommandLine, {"import"}, &Nothing},
    {{"ExportOfTwoFiles"}, ExitStatus::WrongCommandLine, {"export", "a.csv", "b.csv"}, &Nothing},
    {{"WrongRenderStep"}, ExitStatus::WrongCommandLine, {"render", "--do", "fly"}, &Nothing},
    {{"GamesAddWithoutRules"}, ExitStatus::WrongCommandLine, {"games", "add", "x"}, &Nothing},
    {{"ProgramWithAnUnknownOption"}, ExitStatus::WrongCommandLine, {"--colour"}, &Nothing},
    {{"ImportOfAWrongResultsFile"},
     ExitStatus::FileRefused,
     {"import", "HOME/bad.csv"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       std::ofstream(home / "bad.csv") << "date,n1,n2,n3,n4,n5\n1994-10-28,1,2,3,4,31\n";
       return nullptr;
     }},
    {{"ReportOnAWrongHistoryFile"},
     ExitStatus::FileRefused,
     {"report", "history", "--history", "HOME/bad.csv"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       std::ofstream(home / "bad.csv") << "date,n1,n2,n3,n4,n5\n1994-10-28,1,2,3,4,31\n";
       return nullptr;
     }},
    {{"ImportWhileDrawlensRuns"},
     ExitStatus::StoreInUse,
     {"import", "HOME/good.csv"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       OwnStore(home);
       std::ofstream(home / "good.csv") << OwnHistory(363);
       home.Enter();
       auto running = std::make_shared<StoreLock>(home.UserStore().string());
       EXPECT_EQ(running->Acquire(), StoreLock::Result::Acquired);
       return running;
     }},
    {{"UpdateThatConflicts"},
     ExitStatus::UpdateConflicts,
     {"import", "--update", "HOME/changed.csv"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       OwnStore(home);
       std::ofstream(home / "changed.csv") << OwnHistory(363);
       return nullptr;
     }},
    {{"UpdateThatConflictsTakingTheFile"},
     ExitStatus::Done,
     {"import", "--update", "--prefer-file", "HOME/changed.csv"},
     [](const ScratchHome& home) -> std::shared_ptr<void> {
       OwnStore(home);
       std::ofstream(home / "changed.csv") << OwnHistory(363);
       return nullptr;
     }},
};

class ExitStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatusTest, SaysWhatStoppedTheCommand) {
  const StatusCase& c = GetParam();
  const ScratchHome home;
  const std::shared_ptr<void> held = c.setUp(home);
  std::vector<std::string> args;
  for (const std::string& arg : c.args)
    args.push_back(arg.starts_with("HOME/") ? (home / arg.substr(5)).string() : arg);
  const ProgramRun run = RunDrawlens(home, args);
  EXPECT_EQ(run.exitCode, c.status) << run.err;
  if (c.status != ExitStatus::Done) {
    EXPECT_FALSE(run.err.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, ExitStatusTest, ::testing::ValuesIn(Cases), CaseName);

TEST(ExitStatusHelp, EveryCommandsHelpListsTheStatuses) {
  const ScratchHome home;
  for (const char* command : {"report", "render", "import", "export", "games"}) {
    SCOPED_TRACE(command);
    const ProgramRun run = RunDrawlens(home, {command, "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find(ExitStatus::Help), std::string::npos) << run.out;
  }
}

}  // namespace
