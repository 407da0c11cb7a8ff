// Two copies of the program on one data folder: the second says that another
// one is using the folder and exits 2 before it reads or writes anything, so the
// first one's progress is whole; once the first is gone, even killed, the next
// copy starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reliability/child_program.h"
#include "reliability/save_watch.h"
#include "support/program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> headless(const TempDir& data, const char* levels) {
  return {"--headless", "--levels", levels, "--seed", "7", "--data-dir", data.path().string()};
}

TEST(TwoCopies, TheSecondOnOneDataFolderIsRefusedAndTheFirstKeepsItsProgress) {
  TempDir data;
  SaveWatch watch(data.path());
  ChildProgram first(headless(data, "1000"));
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(watch.waitForWrites(1, first)) << "the first copy never saved";

  for (const char* levels : {"0", "3"}) {
    SCOPED_TRACE(std::string("a second copy playing ") + levels + " levels");
    const ProgramRun second = runTrackfire(headless(data, levels));
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_EQ(second.out, "");
    const std::vector<std::string> lines = linesOf(second.err);
    ASSERT_EQ(lines.size(), 1u) << second.err;
    EXPECT_EQ(lines[0].rfind("trackfire: another trackfire (process " + std::to_string(first.pid()) +
                                 ") is using the data folder " + data.path().string(),
                             0),
              0u)
        << lines[0];
  }
  EXPECT_TRUE(first.running()) << "the refused copies stopped the first one";

  first.kill();
  const ProgramRun next = runTrackfire(headless(data, "1"));
  EXPECT_EQ(next.exitCode, 0) << "a killed copy still blocks the folder: " << next.err;
  EXPECT_EQ(linesOf(next.out).size(), 1u);
  EXPECT_GT(storedRows(data / "progress.db").at("Level"), 1);
}

TEST(TwoCopies, CopiesOnTwoFoldersRunSideBySide) {
  TempDir one, two;
  SaveWatch watch(one.path());
  ChildProgram first(headless(one, "1000"));
  ASSERT_TRUE(watch.waitForWrites(1, first));
  const ProgramRun second = runTrackfire(headless(two, "1"));
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(linesOf(second.out).size(), 1u);
}

}  // namespace
