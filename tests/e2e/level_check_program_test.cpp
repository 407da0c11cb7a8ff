// `trackfire --check-levels`: one report line per bundled layout, then one for each
// fresh level of its sample; a layout that breaks a design rule stops it with exit
// status 2 and a line naming the layout and the rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/content_dir.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

std::size_t bundledLayouts() {
  const ContentDir content;
  return nlohmann::json::parse(content.read("levels/index.json"))["layouts"].size();
}

// The report lines of the bundled layouts, and those of the fresh levels after them.
std::pair<std::size_t, std::size_t> countLines(const std::vector<std::string>& lines) {
  const auto fresh = static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("fresh level ", 0) == 0; }));
  return {lines.size() - fresh, fresh};
}

// Without a content folder the option is left out and the program checks the layouts it comes
// with. The data folder lasts only for this call, as the result holds the output.
ProgramRun checkLevels(const ContentDir* content = nullptr) {
  TempDir data;
  std::vector<std::string> args = {"--check-levels", "--data-dir", data.path().string()};
  if (content) args.insert(args.end(), {"--content", content->path().string()});
  return runTrackfire(args);
}

TEST(LevelCheckProgram, TheBundledLayoutsPassWithOneLineEach) {
  const ProgramRun run = checkLevels();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = linesOf(run.out);
  const auto [bundled, fresh] = countLines(lines);
  ASSERT_EQ(bundled, bundledLayouts());
  EXPECT_GE(fresh, 10u);
  for (const std::string& line : lines)
    for (const char* field : {"  length ", "  objects ", "  longest-empty ", "  seconds ", "  figure ", "  kinds "})
      EXPECT_NE(line.find(field), std::string::npos) << line;
  EXPECT_EQ(lines[6].rfind("level07.json  length ", 0), 0u) << lines[6];
}

TEST(LevelCheckProgram, ALayoutBreakingARuleIsNamedWithTheRule) {
  ContentDir content;
  nlohmann::json layout = nlohmann::json::parse(content.read("levels/level07.json"));
  nlohmann::json& objects = layout["objects"];
  const auto notTheFinish = [](const nlohmann::json& object) { return object["kind"] != "FinishPoint"; };
  objects.erase(std::remove_if(objects.begin() + 5, objects.end(), notTheFinish), objects.end());
  content.write("levels/level07.json", layout.dump());
  const ProgramRun run = checkLevels(&content);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(countLines(linesOf(run.out)).first, bundledLayouts());
  EXPECT_NE(run.err.find("trackfire: level07.json: at least 25 objects: it has 6\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("trackfire: level07.json: no stretch of 15 units with nothing to steer for"),
            std::string::npos)
      << run.err;
}

}  // namespace
