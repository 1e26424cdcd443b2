// The layers use each other only downwards, and no files include each other in a circle.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::set<std::string> uses;  // besides itself
};

const std::vector<Layer> kLayers = {
    {"history", {}},
    {"store", {"history"}},
    {"analysis", {"history"}},
    {"window", {}},
    {"app", {"window", "history", "store", "analysis"}},
    {"views", {"app", "window", "history", "store", "analysis"}},
    {"cli", {"app", "window", "history", "store", "analysis"}},
    {"main", {"views", "cli", "app", "window", "history", "store", "analysis"}},
};

// A header and its source are one unit: "window/Window".
using Unit = std::string;

std::vector<std::string> IncludesOf(const fs::path& file) {
  static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, include)) found.push_back(m[1]);
  return found;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

Unit UnitOf(const std::string& path) {
  return path.substr(0, path.rfind('.'));
}

// Every project include of every file of the layers, by the including file.
std::map<std::string, std::vector<std::string>> ProjectIncludes() {
  const fs::path root(DRAWLENS_SOURCE_DIR);
  std::map<std::string, std::vector<std::string>> includes;
  for (const Layer& layer : kLayers)
    for (const auto& entry : fs::directory_iterator(root / layer.folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string name = layer.folder + "/" + entry.path().filename().string();
      for (const std::string& inc : IncludesOf(entry.path()))
        if (fs::exists(root / inc)) includes[name].push_back(inc);
    }
  return includes;
}

TEST(ArchitectureTest, EveryLayerIncludesOnlyItselfAndTheLayersBelow) {
  const auto includes = ProjectIncludes();
  ASSERT_FALSE(includes.empty());
  for (const auto& [file, used] : includes) {
    const auto layer = std::find_if(kLayers.begin(), kLayers.end(),
                                    [&](const Layer& l) { return l.folder == FolderOf(file); });
    ASSERT_NE(layer, kLayers.end()) << file;
    for (const std::string& inc : used) {
      const std::string folder = FolderOf(inc);
      EXPECT_TRUE(folder == layer->folder || layer->uses.count(folder) > 0)
          << file << " includes " << inc;
    }
  }
}

TEST(ArchitectureTest, NoViewIncludesAnotherView) {
  const auto includes = ProjectIncludes();
  std::set<Unit> views;
  for (const std::string& inc : includes.at("main/InstalledViews.cpp"))
    if (FolderOf(inc) == "views") views.insert(UnitOf(inc));
  ASSERT_GE(views.size(), 13u);
  for (const auto& [file, used] : includes) {
    if (views.count(UnitOf(file)) == 0) continue;
    for (const std::string& inc : used)
      EXPECT_TRUE(UnitOf(inc) == UnitOf(file) || views.count(UnitOf(inc)) == 0)
          << file << " includes " << inc;
  }
}

// Depth-first search of the units; a unit met again while still on the path closes a circle.
bool FindCircle(const Unit& unit, const std::map<Unit, std::set<Unit>>& uses,
                std::map<Unit, int>& state, std::vector<Unit>& path) {
  state[unit] = 1;
  path.push_back(unit);
  if (const auto it = uses.find(unit); it != uses.end())
    for (const Unit& next : it->second) {
      if (state[next] == 1) {
        path.push_back(next);
        return true;
      }
      if (state[next] == 0 && FindCircle(next, uses, state, path)) return true;
    }
  path.pop_back();
  state[unit] = 2;
  return false;
}

TEST(ArchitectureTest, NoFilesUseEachOtherInACircle) {
  std::map<Unit, std::set<Unit>> uses;
  for (const auto& [file, used] : ProjectIncludes())
    for (const std::string& inc : used)
      if (UnitOf(inc) != UnitOf(file)) uses[UnitOf(file)].insert(UnitOf(inc));
  std::map<Unit, int> state;
  for (const auto& [unit, _] : uses) {
    std::vector<Unit> path;
    if (state[unit] == 0 && FindCircle(unit, uses, state, path)) {
      std::string circle;
      for (const Unit& u : path) circle += (circle.empty() ? "" : " -> ") + u;
      ADD_FAILURE() << "circle: " << circle;
      return;
    }
  }
}

}  // namespace
