#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "app/StartUpAfterPaint.h"
#include "bench/BenchHistories.h"
#include "bench/BenchSupport.h"
#include "store/SqliteDrawStore.h"

extern char** environ;

// Whole programs, side by side in one run: the start of `drawlens render
// --out` on a store of the embedded history and on one of the longest, beside
// the bare Qt program that does the same work (bench/floor), and what a
// scripted press costs the program end to end.
namespace {

struct Finished {
  double seconds = 0;
  long peakKilobytes = 0;
  // A program that dies at start is fast: its timing means nothing.
  bool exitedZero = false;
};

// A home of its own for the program, with the user's store made from `history`;
// for a game other than the default one, the game is the user's and the one
// the program opens with.
std::vector<std::string> HomeWith(const std::string& name, const DrawHistory& history) {
  const std::filesystem::path home = BenchTempPath(name);
  const std::filesystem::path folder = home / "data" / "drawlens";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  const Game& game = GameOf(history);
  const bool own = !(game == LittleLotto());
  const std::string store = (folder / (own ? game.id : "history")).string() + ".sqlite";
  if (!std::filesystem::exists(store)) SqliteDrawStore::Create(store, history);
  if (own) {
    GameRegistry games((folder / "games.json").string());
    (void)games.Load();
    if (!games.Find(game.id)) (void)games.Add(game);
    (void)games.RecordUse(game.id);
  }
  return {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
          "XDG_RUNTIME_DIR=" + (home / "run").string(), "QT_QPA_PLATFORM=offscreen"};
}

Finished Run(const std::vector<std::string>& args, const std::vector<std::string>& settings) {
  std::vector<std::string> variables = settings;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string variable = *v;
    const std::string name = variable.substr(0, variable.find('='));
    if (std::none_of(settings.begin(), settings.end(),
                     [&](const std::string& s) { return s.starts_with(name + "="); }))
      variables.push_back(variable);
  }
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& v : variables) envp.push_back(const_cast<char*>(v.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  Finished finished;
  if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    finished.exitedZero = ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
                          WEXITSTATUS(status) == 0;
    finished.peakKilobytes = usage.ru_maxrss;
  }
  finished.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&quiet);
  return finished;
}

// The seconds of a run, or an error of the benchmark when the program did not
// exit 0 (the smoke test fails on the error).
double SecondsOf(benchmark::State& state, const Finished& finished) {
  if (!finished.exitedZero && !state.error_occurred())
    state.SkipWithError("a program of the benchmark did not exit 0");
  return finished.seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// A program started beside the floor: its counters are NAME_ms and NAME_x_floor.
struct Contender {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> home;
};

// The floor and each contender once per iteration, interleaved so that the
// machine's load falls on all alike; the medians, and each as a multiple of the floor's.
void BesideTheFloor(benchmark::State& state, const std::vector<std::string>& floor,
                    const std::vector<std::string>& floorHome,
                    const std::vector<Contender>& contenders) {
  std::vector<double> floors;
  std::vector<std::vector<double>> times(contenders.size());
  for (auto _ : state) {
    floors.push_back(SecondsOf(state, Run(floor, floorHome)));
    for (std::size_t i = 0; i < contenders.size(); ++i)
      times[i].push_back(SecondsOf(state, Run(contenders[i].args, contenders[i].home)));
  }
  const double f = Median(floors);
  state.counters["floor_ms"] = 1000 * f;
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    state.counters[contenders[i].name + "_ms"] = 1000 * Median(times[i]);
    state.counters[contenders[i].name + "_x_floor"] = Median(times[i]) / f;
  }
}

void BM_StartUpBesideTheFloor(benchmark::State& state) {
  const std::string out = BenchTempPath("start.png");
  const std::vector<std::string> floor{DRAWLENS_FLOOR_BINARY,
                                       DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png", out};
  const std::vector<std::string> render{DRAWLENS_BINARY, "render", "--out", out};
  const std::vector<std::string> embedded = HomeWith("embedded", EmbeddedBenchHistory());
  BesideTheFloor(state, floor, embedded,
                 {{"store364", render, embedded},
                  {"store16438", render, HomeWith("longest", LongBenchHistory())},
                  {"twice_daily7300", render, HomeWith("twice-daily", TwiceDailyBenchHistory())},
                  {"six_of_49_5000", render, HomeWith("six-of-49", SixOf49BenchHistory())}});
}
BENCHMARK(BM_StartUpBesideTheFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The interactive program from its start to the first paint of its window
// (QuitAfterFirstPaintVariable ends it there), beside the bare Qt program showing the same
// window until its first paint.
void BM_FirstPaintBesideTheFloor(benchmark::State& state) {
  const std::vector<std::string> floor{DRAWLENS_FLOOR_BINARY, "--first-paint",
                                       DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png"};
  const std::vector<std::string> program{DRAWLENS_BINARY};
  std::vector<std::string> embedded = HomeWith("first-paint", EmbeddedBenchHistory());
  std::vector<std::string> longest = HomeWith("first-paint-longest", LongBenchHistory());
  for (std::vector<std::string>* home : {&embedded, &longest})
    home->push_back(std::string(QuitAfterFirstPaintVariable) + "=1");
  BesideTheFloor(state, floor, embedded,
                 {{"store364", program, embedded}, {"store16438", program, longest}});
}
BENCHMARK(BM_FirstPaintBesideTheFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// One press of "Number UP" in the Regression Analyzer through `render`: the
// difference between a script of 2001 presses and one of a single press, and
// the peak memory of both.
void BM_RenderNumberUpPress(benchmark::State& state) {
  constexpr int Presses = 2000;
  // The first argument names the history as BenchHistory does: 0, 2 or 3.
  const std::vector<std::string> embedded =
      HomeWith("press-" + std::to_string(state.range(0)), BenchHistory(state));
  const auto script = [](int presses) {
    std::vector<std::string> args{DRAWLENS_BINARY, "render", "--clock",
                                  "12:34:56.78",   "--do",   "button 1001"};
    for (int i = 0; i < presses; ++i) args.insert(args.end(), {"--do", "button 1016"});
    args.insert(args.end(), {"--out", BenchTempPath("press.png")});
    return args;
  };
  const std::vector<std::string> once = script(1);
  const std::vector<std::string> many = script(1 + Presses);
  std::vector<double> perPress;
  long onceKilobytes = 0, manyKilobytes = 0;
  for (auto _ : state) {
    const Finished a = Run(once, embedded);
    const Finished b = Run(many, embedded);
    perPress.push_back((SecondsOf(state, b) - SecondsOf(state, a)) / Presses);
    onceKilobytes = std::max(onceKilobytes, a.peakKilobytes);
    manyKilobytes = std::max(manyKilobytes, b.peakKilobytes);
  }
  state.counters["press_us"] = 1e6 * Median(perPress);
  state.counters["peak_1_press_MB"] = static_cast<double>(onceKilobytes) / 1024;
  state.counters["peak_2001_presses_MB"] = static_cast<double>(manyKilobytes) / 1024;
}
BENCHMARK(BM_RenderNumberUpPress)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
