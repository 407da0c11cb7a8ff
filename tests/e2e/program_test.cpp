// The program's command line, its data folder and its progress file, run as a
// player or a script would run it.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Program, HelpListsEveryOption) {
  const ProgramRun run = runTrackfire({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--data-dir", "--content", "--seed", "--levels", "--ads", "--screenshot",
                             "--frames", "--scene", "--click", "--help"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(Program, ABadCommandLineOrDataFolderExitsWithStatusTwoAndOneLine) {
  TempDir dir;
  writeBytes(dir / "file", "not a folder");
  const std::vector<std::string> cases[] = {
      {"--headless", "--bogus"},
      {"--headless", "--levels", "many"},
      {"--headless", "--data-dir", (dir / "file" / "sub").string()},
      {"--headless", "--layout", "30", "--data-dir", (dir / "data").string()},               // past the last layout
      {"--headless", "--overview", "--layout", "2", "--data-dir", (dir / "data").string()},  // no picture asked for
      {"--headless", "--screenshot", "a.png", "--data-dir", (dir / "untouched").string()},
      {"--headless", "--content", "--levels", "1", "--data-dir", (dir / "untouched").string()},  // a missing value
      {"--headless", "--seed", "1", "--seed", "2", "--data-dir", (dir / "untouched").string()},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[1]);
    const ProgramRun run = runTrackfire(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "untouched")) << "a bad command line is refused before anything starts";
}

TEST(Program, AHeadlessRunCreatesTheDataFolderAndLogsToBothPlaces) {
  TempDir dir;
  const fs::path data = dir / "nested" / "trackfire";
  const ProgramRun run = runTrackfire({"--headless", "--data-dir", data.string(), "--seed", "3"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(data / "progress.db"));
  EXPECT_FALSE(storedRows(data / "progress.db").contains("Level")) << "nothing played, nothing stored";
  EXPECT_EQ(readBytes(data / "trackfire.log"), run.err);
}

}  // namespace
