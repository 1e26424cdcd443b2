// The command-line commands with files of every kind, file names of any bytes,
// stores that are busy, read-only or in WAL mode, and an output that cannot be
// written: the exit status and the message always tell the truth, and a refused
// import leaves nothing behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/SqlOnFile.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

const std::string Embedded = WriteHistoryCsv(EmbeddedHistory());
// What export writes of the sample: its comment lines, then the draws.
const std::string ExportedSample = ExportHistoryCsv(EmbeddedHistory());

// A history of 364 draws with nothing of the sample.
std::string Other() {
  std::vector<Draw> archive;
  for (int i = 0; i < 364; ++i) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 26));
  return WriteHistoryCsv(HistoryFromArchive(archive));
}

class CommandOutcomesTest : public ::testing::Test {
 protected:
  ProgramRun Drawlens(const std::vector<std::string>& args, const std::string& out = "") {
    return RunDrawlens(home_, args, out);
  }
  std::set<std::string> Folder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_ / "work"))
      names.insert(entry.path().filename());
    return names;
  }
  std::vector<Draw> Stored(const fs::path& store) const {
    return SqliteDrawStore::Open(store.string(), SqliteDrawStore::Access::ReadOnly)
        .history->DrawArchive;
  }

  ScratchHome home_;
  fs::path work_ = [this] {
    fs::create_directory(home_ / "work");
    return home_ / "work";
  }();
  fs::path csv_ = [this] {
    std::ofstream(work_ / "other.csv") << Other();
    return work_ / "other.csv";
  }();
};

TEST_F(CommandOutcomesTest, ExportRefusesWhatIsNotAFileAndStreamsToStandardOutput) {
  const fs::path fifo = work_ / "pipe.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ProgramRun refused = Drawlens({"export", fifo.string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "drawlens: The history could not be written to " + fifo.string() +
                             ": it is a FIFO, not a file, so it is left as it is. To "
                             "write to standard output, give - or no file name.\n");
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

  const ProgramRun streamed = Drawlens({"export", "-"});
  EXPECT_EQ(streamed.exitCode, 0) << streamed.err;
  EXPECT_EQ(streamed.out, ExportedSample);
}

TEST_F(CommandOutcomesTest, ImportTakesStandardInputAndRefusesAPipeOrADeviceUnread) {
  const ProgramRun piped = RunDrawlens(
      home_, {"-c", "cat \"$1\" | exec \"$0\" import -", DRAWLENS_BINARY, csv_.string()}, "",
      "/bin/bash");
  ASSERT_EQ(piped.exitCode, 0) << piped.err;
  EXPECT_NE(piped.out.find("standard input: 364 drawings read; "), std::string::npos) << piped.out;
  EXPECT_TRUE(Stored(home_.UserStore()) == LoadHistoryFile(csv_.string()).history->DrawArchive);

  const ProgramRun named =
      RunDrawlens(home_, {"-c", "exec \"$0\" import <(cat \"$1\")", DRAWLENS_BINARY, csv_.string()},
                  "", "/bin/bash");
  EXPECT_EQ(named.exitCode, 1);
  EXPECT_NE(named.err.find(": it is a FIFO, not a file, so it is left as it is.\n"
                           "Nothing was imported.\n"),
            std::string::npos)
      << named.err;

  const fs::path link = work_ / "zero.csv";
  fs::create_symlink("/dev/zero", link);
  const ProgramRun device = Drawlens({"import", link.string()});
  EXPECT_EQ(device.exitCode, 1);
  EXPECT_EQ(device.err, "drawlens: " + link.string() +
                            ": it is a device, not a file, so it is left as it is.\n"
                            "Nothing was imported.\n");

  // Standard input that never ends is cut off, as a file larger than any history.
  const ProgramRun endless = RunDrawlens(
      home_, {"-c", "exec \"$0\" import - < /dev/zero", DRAWLENS_BINARY}, "", "/bin/bash");
  EXPECT_EQ(endless.exitCode, 3);
  EXPECT_NE(endless.err.find("standard input: is larger than 32 MiB"), std::string::npos)
      << endless.err;
}

TEST_F(CommandOutcomesTest, ImportIntoACsvHistoryKeepsTheOldOneBesideIt) {
  const fs::path target = work_ / "target.csv";
  std::ofstream(target) << Embedded;
  const ProgramRun run = Drawlens({"import", csv_.string(), "--history", target.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(FileBytes(target), Other());
  const std::set<std::string> folder = Folder();
  ASSERT_EQ(folder.size(), 3u);
  const std::string backup = *std::next(folder.begin(), 2);
  EXPECT_TRUE(backup.starts_with("target.csv.bak-")) << backup;
  EXPECT_EQ(FileBytes(work_ / backup), Embedded);
  EXPECT_NE(run.out.find("the previous history is kept in " + (work_ / backup).string()),
            std::string::npos)
      << run.out;
}

struct RefusedImport : NamedCase {
  bool csvTarget;
  std::function<void(const fs::path& target, sqlite3*& reader)> spoil;
  std::string reason;
  int status = 1;
};

class RefusedImportTest : public CommandOutcomesTest,
                          public ::testing::WithParamInterface<RefusedImport> {};

TEST_P(RefusedImportTest, SaysWhyAndLeavesNoCopyBehind) {
  const RefusedImport& c = GetParam();
  const fs::path target = work_ / (c.csvTarget ? "target.csv" : "target.sqlite");
  if (c.csvTarget)
    std::ofstream(target) << Embedded;
  else
    ASSERT_TRUE(SqliteDrawStore::Create(target.string(), EmbeddedHistory()).store);
  sqlite3* reader = nullptr;
  c.spoil(target, reader);
  const std::string before = c.csvTarget ? FileBytes(target) : "";
  const std::set<std::string> folder = Folder();

  const ProgramRun run = Drawlens({"import", csv_.string(), "--history", target.string()});
  if (reader != nullptr) sqlite3_close(reader);
  EXPECT_EQ(run.exitCode, c.status);
  EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  EXPECT_TRUE(run.err.ends_with(" Nothing was imported.\n")) << run.err;
  EXPECT_EQ(Folder(), folder) << "a copy was left behind";
  if (c.csvTarget)
    EXPECT_EQ(FileBytes(target), before);
  else
    EXPECT_TRUE(Stored(target) == EmbeddedHistory().DrawArchive);
}

const RefusedImport RefusedImports[] = {
    {{"StoreBusyWithAnotherProgramsReading"},
     false,
     [](const fs::path& target, sqlite3*& reader) {
       sqlite3_open(target.c_str(), &reader);
       sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM draws", nullptr, nullptr, nullptr);
     },
     "it is locked by another program",
     4},  // in use by another program
    {{"ReadOnlyStore"},
     false,
     [](const fs::path& target, sqlite3*&) { fs::permissions(target, fs::perms::owner_read); },
     "it is read-only; make it writable (chmod u+w "},
    {{"StoreThatDoesNotReadBackWhatWasWritten"},
     false,
     [](const fs::path& target, sqlite3*&) {
       Sql(target,
           "CREATE TABLE imports (file TEXT NOT NULL, at TEXT NOT NULL) STRICT;"
           "CREATE TRIGGER stray AFTER INSERT ON imports"
           " BEGIN INSERT INTO draws (idx, n1, n2, n3, n4, n5) VALUES (9000, 1, 2, 3, 4, 5); END");
     },
     "reading it back did not give the history written"},
    {{"ReadOnlyCsvHistory"},
     true,
     [](const fs::path& target, sqlite3*&) { fs::permissions(target, fs::perms::owner_read); },
     "the file is read-only"},
};

INSTANTIATE_TEST_SUITE_P(Imports, RefusedImportTest, ::testing::ValuesIn(RefusedImports), CaseName);

TEST_F(CommandOutcomesTest, AnOutputThatCannotBeWrittenIsStatusOne) {
  const std::vector<std::vector<std::string>> commands{
      {"report", "history"}, {"report", "--help"}, {"export"}, {"render", "--state", "-"}};
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1 % args.size()]);
    const ProgramRun run = Drawlens(args, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
  }
}

// A render that ends at once when it holds nothing still lets go of a store it
// was given: its lock goes with it, and the run leaves nothing behind.
TEST_F(CommandOutcomesTest, ARenderLetsGoOfTheStoreItHoldsAndLeavesNothingBehind) {
  const fs::path store = work_ / "held.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(store.string(), EmbeddedHistory()).store);
  const std::string before = FileBytes(store);
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "--history" : "the user's store, read");
    std::vector<std::string> args{"render", "--do", "button 1001", "--out",
                                  (work_ / "out.png").string()};
    if (held) args.insert(args.end(), {"--history", store.string()});
    const ProgramRun run = Drawlens(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(FileBytes(work_ / "out.png").empty());
    std::set<std::string> left;
    if (fs::exists(home_.RuntimeDir()))
      for (const auto& entry : fs::directory_iterator(home_.RuntimeDir()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{});
    EXPECT_FALSE(fs::exists(work_ / "out.png.new"));
  }
  EXPECT_EQ(FileBytes(store), before);
}

TEST_F(CommandOutcomesTest, FileNamesThatAreNotUtf8WorkForEveryCommand) {
  const fs::path named = work_ / "r\xE9sultats\xFF.csv";
  std::ofstream(named) << Other();
  const fs::path store = work_ / "magasin\xE9.sqlite";
  EXPECT_EQ(Drawlens({"import", named.string(), "--history", store.string()}).exitCode, 0);
  const ProgramRun report = Drawlens({"report", "history", "--history=" + named.string()});
  EXPECT_EQ(report.exitCode, 0) << report.err;
  // Two names that decode alike, each for its own file.
  const ProgramRun render =
      Drawlens({"render", "--history", store.string(), "--out", (work_ / "\xFF").string(),
                "--state", (work_ / "\xFE").string()});
  EXPECT_EQ(render.exitCode, 0) << render.err;
  EXPECT_TRUE(FileBytes(work_ / "\xFF").starts_with("\x89PNG"));
  EXPECT_TRUE(FileBytes(work_ / "\xFE").starts_with("{"));
  const fs::path exported = work_ / "\xFD.csv";
  EXPECT_EQ(Drawlens({"export", exported.string(), "--history", store.string()}).exitCode, 0);
  EXPECT_EQ(FileBytes(exported), Other());
}

TEST_F(CommandOutcomesTest, AWalStoreIsReadAndWrittenAndStaysInWalMode) {
  const fs::path store = work_ / "wal.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(store.string(), EmbeddedHistory()).store);
  Sql(store, "PRAGMA journal_mode = WAL");
  const ProgramRun report = Drawlens({"report", "history", "--history", store.string()});
  EXPECT_EQ(report.exitCode, 0) << report.err;
  const ProgramRun exported = Drawlens({"export", "--history", store.string()});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, ExportedSample);
  const ProgramRun imported = Drawlens({"import", csv_.string(), "--history", store.string()});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_FALSE(fs::exists(store.string() + "-wal"));
  EXPECT_FALSE(fs::exists(store.string() + "-shm"));
  EXPECT_EQ(Query(store, "PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(Stored(store) == LoadHistoryFile(csv_.string()).history->DrawArchive);
}

TEST_F(CommandOutcomesTest, AFolderGivenAsTheHistoryIsCalledAFolder) {
  fs::create_directory(work_ / "results");
  fs::create_directory(work_ / "results.csv");
  const ProgramRun store =
      Drawlens({"report", "history", "--history", (work_ / "results").string()});
  EXPECT_EQ(store.exitCode, 1);
  EXPECT_EQ(store.err, "The draw store " + (work_ / "results").string() +
                           " cannot be opened: it is a folder, not a file, so it is left as it "
                           "is.\n");
  const ProgramRun csv =
      Drawlens({"report", "history", "--history", (work_ / "results.csv").string()});
  EXPECT_EQ(csv.exitCode, 1);
  EXPECT_EQ(csv.err, (work_ / "results.csv").string() +
                         ": it is a folder, not a file, so it is left as it is.\n");
}

}  // namespace
