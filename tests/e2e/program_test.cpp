// The program's command line, its data folder and its progress file, run as a
// player or a script would run it.

#include <gmock/gmock.h>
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

// Each row breaks one thing, and the same four expectations hold for all of them: status 2, one
// line on stderr, nothing on stdout and no data folder left by the rows that name "untouched".
TEST(Program, ABadCommandLineOrDataFolderExitsWithStatusTwoAndOneLine) {
  TempDir dir;
  // A plain file where a parent folder is needed: no folder can be made at file/sub, so the
  // --data-dir row fails on the path itself.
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
    // Every row starts with --headless, so the second argument is the one that tells the rows
    // apart in a failure message.
    SCOPED_TRACE(args[1]);
    const ProgramRun run = runTrackfire(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  // Three rows point at this folder and each has a mistake elsewhere on its command line, so its
  // absence shows that the arguments were checked before the folder was created.
  EXPECT_FALSE(fs::exists(dir / "untouched")) << "a bad command line is refused before anything starts";
}

TEST(Program, AHeadlessRunCreatesTheDataFolderAndLogsToBothPlaces) {
  TempDir dir;
  // Neither "nested" nor "trackfire" exists yet, so the run has to create the parent as well as
  // the folder itself.
  const fs::path data = dir / "nested" / "trackfire";
  const ProgramRun run = runTrackfire({"--headless", "--data-dir", data.string(), "--seed", "3", "--verbose"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(data / "progress.db"));
  EXPECT_FALSE(storedRows(data / "progress.db").contains("Level")) << "nothing played, nothing stored";
  // The whole log file is compared with the whole of stderr, so a line missing from either, in
  // another order or formatted differently fails here.
  EXPECT_EQ(readBytes(data / "trackfire.log"), run.err) << "--verbose: every line on stderr too";
  const std::vector<std::string> lines = linesOf(run.err);
  // The checks below index lines[0], which is undefined on an empty vector, so the test has to
  // stop here if there is none.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("info: trackfire ", 0), 0u) << lines[0];
  for (const std::string& named :
       {"data folder " + data.string() + ",", std::string("content folder "), std::string("seed 3")})
    EXPECT_NE(lines[0].find(named), std::string::npos) << "the start-up line names the " << named;
}

TEST(Program, StderrHoldsWarningsAndErrorsAndTheLogFileTheTracesToo) {
  TempDir data;
  const ProgramRun run =
      runTrackfire({"--headless", "--levels", "1", "--data-dir", data.path().string(), "--seed", "3"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "") << "a run without trouble says nothing on stderr";
  const std::string log = readBytes(data / "trackfire.log");
  // The newline closing each pattern pins the end of the line: "debug: tr" followed by more text
  // would not match.
  for (const char* trace : {"debug: GA_Done_Initialization\n", "debug: Save Value\n", "debug: tr\n", "debug: 2X\n"})
    EXPECT_NE(log.find(trace), std::string::npos) << trace;
}

TEST(Program, VersionNamesTheVersionAndTheCommitItWasBuiltFrom) {
  const ProgramRun run = runTrackfire({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // MatchesRegex must match the entire output, hence the closing newline, written outside the raw
  // literal so that it is a real one. The commit is 12 hex digits with an optional "-dirty", or
  // the word "unknown".
  EXPECT_THAT(run.out,
              testing::MatchesRegex(R"(trackfire [0-9]+\.[0-9]+\.[0-9]+ \(commit ([0-9a-f]{12}(-dirty)?|unknown)\))"
                                    "\n"));
}

}  // namespace
