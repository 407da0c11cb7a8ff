// The program's command line, its data folder and its progress file, run as a
// player or a script would run it.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Counts lines, not matches: a line holding the part twice adds one, because the comparison yields
// 0 or 1.
int linesContaining(const std::string& text, const std::string& part) {
  int n = 0;
  for (const std::string& line : linesOf(text)) n += line.find(part) != std::string::npos;
  return n;
}

TEST(Program, HelpListsEveryOption) {
  const ProgramRun run = runTrackfire({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--data-dir", "--content", "--seed", "--levels", "--ads", "--screenshot",
                             "--frames", "--scene", "--click", "--help"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(Program, ABadCommandLineOrDataFolderExitsWithStatusTwoAndOneLine) {
  TempDir dir;
  // A plain file where a parent folder would have to be, so the data folder "file/sub" below
  // cannot be created.
  writeBytes(dir / "file", "not a folder");
  const std::vector<std::string> cases[] = {
      {"--headless", "--bogus"},
      {"--headless", "--levels", "many"},
      {"--headless", "--data-dir", (dir / "file" / "sub").string()},
      {"--headless", "--layout", "30", "--data-dir", (dir / "data").string()},               // past the last layout
      {"--headless", "--overview", "--layout", "2", "--data-dir", (dir / "data").string()},  // no picture asked for
  };
  for (const auto& args : cases) {
    // The second argument tells the cases apart, as the first is --headless in all of them; a new
    // case needs at least two.
    SCOPED_TRACE(args[1]);
    const ProgramRun run = runTrackfire(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Program, AHeadlessRunCreatesTheDataFolderAndLogsToBothPlaces) {
  TempDir dir;
  // Neither of the two folders exists yet, so the program has to create the parent as well.
  const fs::path data = dir / "nested" / "trackfire";
  const ProgramRun run = runTrackfire({"--headless", "--data-dir", data.string(), "--seed", "3"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(data / "progress.db"));
  EXPECT_TRUE(storedRows(data / "progress.db").count("Level") == 0) << "nothing played, nothing stored";
  // The log file must equal standard error byte for byte, so a line sent to just one of them fails
  // here.
  EXPECT_EQ(readBytes(data / "trackfire.log"), run.err);
}

TEST(Program, ACorruptProgressFileIsMovedAsideAndTheGameStartsFresh) {
  TempDir dir;
  std::string garbage(3000, '\0');
  // A fixed pattern, the same in each run, so the moved file can be compared with it later. It
  // starts with the bytes 13 and 151, while an SQLite database starts with the text "SQLite format
  // 3".
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
  writeBytes(dir / "progress.db", garbage);

  const ProgramRun run = runTrackfire({"--headless", "--data-dir", dir.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // One line names the file and one carries the error, so the fault is reported once and not again
  // at later reads or saves.
  EXPECT_EQ(linesContaining(run.err, "progress.db"), 1) << run.err;
  EXPECT_EQ(linesContaining(run.err, "error: progress store:"), 1) << run.err;
  // The name's ending is not known here, so the folder is searched by prefix; exactly one match
  // also shows that the file was moved once.
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("progress.db.corrupt-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  // The old bytes must survive unchanged under the new name.
  EXPECT_EQ(readBytes(aside[0]), garbage);
  EXPECT_TRUE(storedRows(dir / "progress.db").count("Cash") == 0) << "fresh progress: defaults are read";
}

}  // namespace
