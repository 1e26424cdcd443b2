// Every command that reads or writes a file given on its command line refuses a
// FIFO, a device, a socket or a folder at once, with one message, and leaves it
// as it is; none waits for a writer or a reader that never comes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"

namespace fs = std::filesystem;

namespace {

// Makes something that is not a regular file at a path.
struct KindCase : NamedCase {
  const char* phrase;
  std::function<void(const fs::path&)> make;
  fs::file_type type;  // what the path holds afterwards (links followed)
};

void MakeSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);  // the socket file stays
}

const KindCase Kinds[] = {
    {{"Fifo"},
     "a FIFO",
     [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     fs::file_type::fifo},
    {{"Folder"},
     "a folder",
     [](const fs::path& p) { fs::create_directory(p); },
     fs::file_type::directory},
    {{"Socket"}, "a socket", &MakeSocket, fs::file_type::socket},
    {{"Device"},
     "a device",
     [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
     fs::file_type::character},
};

// A command line; "P" stands for the path that is not a file, "CSV" for a good results file.
struct CommandCase : NamedCase {
  std::vector<std::string> args;
};

const CommandCase Commands[] = {
    {{"ReportHistoryStore"}, {"report", "history", "--history", "P"}},
    {{"ReportHistoryCsv"}, {"report", "history", "--history", "P.csv"}},
    {{"ExportFrom"}, {"export", "--history", "P"}},
    {{"ExportTo"}, {"export", "P.csv"}},
    {{"ImportFrom"}, {"import", "P.csv"}},
    {{"ImportInto"}, {"import", "CSV", "--history", "P"}},
    {{"ImportIntoCsv"}, {"import", "CSV", "--history", "P.csv"}},
    {{"RenderHistory"}, {"render", "--history", "P"}},
    {{"RenderOut"}, {"render", "--out", "P"}},
    {{"RenderState"}, {"render", "--state", "P"}},
};

class NotAFileTest : public ::testing::TestWithParam<std::tuple<CommandCase, KindCase>> {
 protected:
  ScratchHome home_;
};

TEST_P(NotAFileTest, IsRefusedAtOnceAndLeftAsItIs) {
  const auto& [command, kind] = GetParam();
  // Short names: a socket's path has room for about a hundred bytes.
  const fs::path csv = home_ / "r.csv";
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  std::vector<std::string> args;
  fs::path given;
  for (const std::string& arg : command.args) {
    if (arg == "CSV")
      args.push_back(csv.string());
    else if (arg.starts_with("P"))
      args.push_back((given = home_ / ("p" + arg.substr(1))).string());
    else
      args.push_back(arg);
  }
  kind.make(given);
  const ProgramRun run = RunDrawlens(home_, args);
  ASSERT_NE(run.exitCode, -1) << "it waited";
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find(given.string()), std::string::npos) << run.err;
  EXPECT_NE(
      run.err.find(std::string("it is ") + kind.phrase + ", not a file, so it is left as it is."),
      std::string::npos)
      << run.err;
  EXPECT_EQ(fs::status(given).type(), kind.type);
  if (kind.type == fs::file_type::directory) {
    EXPECT_TRUE(fs::is_empty(given));
  }
  EXPECT_FALSE(fs::exists(given.string() + ".new"));
}

std::string Name(const ::testing::TestParamInfo<std::tuple<CommandCase, KindCase>>& info) {
  return std::get<0>(info.param).name + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Commands, NotAFileTest,
                         ::testing::Combine(::testing::ValuesIn(Commands),
                                            ::testing::ValuesIn(Kinds)),
                         Name);

TEST(StandardStreams, DashReadsStandardInputAndWritesStandardOutput) {
  const ScratchHome home;
  const fs::path csv = home / "r.csv";
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  const ProgramRun report =
      RunDrawlens(home, {"report", "history", "--history", "-"}, "", DRAWLENS_BINARY, csv.string());
  EXPECT_EQ(report.exitCode, 0) << report.err;
  EXPECT_NE(report.out.find("\"DrawCount\": 364"), std::string::npos) << report.out;
  const ProgramRun exported =
      RunDrawlens(home, {"export", "-", "--history", "-"}, "", DRAWLENS_BINARY, csv.string());
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, ExportHistoryCsv(EmbeddedHistory()));
  const ProgramRun imported = RunDrawlens(home, {"import", "-", "--history", "-"});
  EXPECT_EQ(imported.exitCode, 2);
  EXPECT_FALSE(fs::exists(home / "-"));
}

}  // namespace
