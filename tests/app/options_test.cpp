/*
 * Checks the command line as a pure function of its arguments and a set of defaults, so no real
 * environment is touched. Accepted lines are compared field by field, refused ones by their exact
 * message. The rules pinned here cover value ranges, missing values, repeated options, options
 * that exclude each other and where the data folder falls back to.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// In order: the bundled content folder, the preferred base for the data folder, and the home
// folder used when that base is empty.
const OptionDefaults kDefaults{"/src/data", "/xdg", "/home/player"};

ParsedOptions parse(std::vector<std::string_view> args, const OptionDefaults& defaults = kDefaults) {
  return parseOptions(args, defaults);
}

TEST(Options, EveryOptionSetsItsField) {
  // Parsed on its own because --headless and --screenshot, which the long line below contains,
  // refuse each other.
  EXPECT_TRUE(parse({"--headless"}).options.headless);
  const ParsedOptions p =
      parse({"--data-dir", "/d",          "--content",    "/c",       "--seed",   "42",         "--levels",      "3",
             "--ads",      "fail",        "--screenshot", "shot.png", "--frames", "5",          "--scene",       "2",
             "--click",    "StartButton", "--report-fps", "--layout", "7",        "--overview", "--check-levels"});
  ASSERT_TRUE(p.ok()) << p.error;
  const Options& o = p.options;
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.contentDir, "/c");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.levels, 3);
  EXPECT_EQ(o.ads, AdsMode::Fail);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.scene, 2);
  EXPECT_EQ(o.click, "StartButton");
  EXPECT_TRUE(o.reportFps);
  EXPECT_EQ(o.layout, 7);
  EXPECT_TRUE(o.overview);
  EXPECT_TRUE(o.checkLevels);
  EXPECT_FALSE(o.help);
}

TEST(Options, DefaultsComeFromTheEnvironmentAndTheBundledContent) {
  const Options o = parse({}).options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.dataDir, "/xdg/trackfire");
  EXPECT_EQ(o.contentDir, "/src/data");
  // Seed and frames can be absent altogether, unlike levels and scene, which are plain numbers
  // starting at 0.
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.levels, 0);
  EXPECT_EQ(o.ads, AdsMode::Fill);
  EXPECT_FALSE(o.frames);
  EXPECT_EQ(o.scene, 0);
  // With an empty base the path is built from the home folder. With both empty parsing fails,
  // unless --data-dir names a folder and no default is needed.
  EXPECT_EQ(parse({}, {"/src/data", "", "/home/player"}).options.dataDir, "/home/player/.local/share/trackfire");
  EXPECT_FALSE(parse({}, {"/src/data", "", ""}).ok()) << "no place for the data folder";
  EXPECT_TRUE(parse({"--data-dir", "/d"}, {"/src/data", "", ""}).ok());
}

TEST(Options, ABadCommandLineIsOneLineNamingTheOption) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // A value starting with two dashes counts as the next option, so "--seed --headless" lacks a
  // value, while "-1" is taken as a value and fails as a number. Parsing stops at the first error
  // from the left: in "--levels 2 --bogus --seed x" the bad seed goes unmentioned. The clash of
  // --screenshot with --headless is found in either order.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"headless"}, "unknown option headless"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a non-empty value"},
      {{"--seed", "-1"}, "--seed: expected a non-negative integer, got \"-1\""},
      {{"--seed", "12x"}, "--seed: expected a non-negative integer, got \"12x\""},
      {{"--levels", "99999999999"}, "--levels: expected a non-negative integer, got \"99999999999\""},
      {{"--frames", "0"}, "--frames: expected a positive integer, got \"0\""},
      {{"--scene", "4"}, "--scene: expected a scene index from 0 to 3, got 4"},
      {{"--ads", "maybe"}, "--ads: expected fill or fail, got \"maybe\""},
      {{"--click"}, "--click needs a value"},
      {{"--click", ""}, "--click needs a non-empty value"},
      {{"--layout", "-2"}, "--layout: expected a non-negative integer, got \"-2\""},
      {{"--levels", "2", "--bogus", "--seed", "x"}, "unknown option --bogus"},
      {{"--content", "--levels", "1"}, "--content needs a value, got the option --levels"},
      {{"--seed", "--headless"}, "--seed needs a value, got the option --headless"},
      {{"--levels", "1", "--levels", "2"}, "--levels is given twice"},
      {{"--headless", "--seed", "1", "--headless"}, "--headless is given twice"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot draws in a window: leave out --headless"},
      {{"--screenshot", "a.png", "--headless"}, "--screenshot draws in a window: leave out --headless"},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = parse(c.args);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
  }
}

// The names are searched with their value placeholders, so changing a placeholder in the help text
// fails here too.
TEST(Options, HelpListsEveryOption) {
  EXPECT_TRUE(parse({"--help"}).options.help);
  const std::string help = optionsHelp();
  for (const char* name : {"--headless", "--data-dir DIR", "--content DIR", "--seed N", "--levels N", "--ads fill|fail",
                           "--screenshot FILE", "--frames N", "--scene I", "--click NAME", "--report-fps",
                           "--record-sounds FILE", "--layout I", "--overview", "--check-levels", "--help"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace engine
