// A file whose writes fail for a while (here a link to /dev/full, pointed at a
// real file later, as space comes back on a full disk) says once that it
// stopped, holds the newest lines meanwhile, and writes them, whole and in
// order, with the first write that works, saying that once too.

#include "platform/core/line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesIn(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Points the link at another target in one step, as a file appearing in its place.
void repoint(const fs::path& link, const fs::path& target) {
  const fs::path next = link.string() + ".next";
  fs::create_symlink(target, next);
  fs::rename(next, link);
}

class LineFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", link);
  }
  TempDir dir;
  const fs::path link = dir / "out.log";
  const fs::path real = dir / "real.log";
};

TEST_F(LineFileTest, SaysOnceThatWritingStoppedAndOnceThatItWorksAgainAndLosesNothingHeld) {
  LineFile file(link);
  EXPECT_EQ(file.append("one"), LineFile::Change::Stopped);
  EXPECT_FALSE(file.writing());
  EXPECT_EQ(file.reason(), "No space left on device");
  EXPECT_EQ(file.append("two"), LineFile::Change::None);
  EXPECT_EQ(file.append("three"), LineFile::Change::None);
  repoint(link, real);
  EXPECT_EQ(file.append("four"), LineFile::Change::Resumed);
  EXPECT_TRUE(file.writing());
  EXPECT_EQ(file.dropped(), 0u);
  EXPECT_EQ(file.append("five"), LineFile::Change::None);
  EXPECT_EQ(linesIn(real), (std::vector<std::string>{"one", "two", "three", "four", "five"}));
}

TEST_F(LineFileTest, ALongStallHoldsTheNewestLinesOnly) {
  LineFile file(link);
  const std::size_t extra = 25;
  for (std::size_t i = 0; i < LineFile::kHeldLines + extra; ++i) file.append("line " + std::to_string(i));
  repoint(link, real);
  EXPECT_EQ(file.append("after"), LineFile::Change::Resumed);
  EXPECT_EQ(file.dropped(), extra + 1);
  const std::vector<std::string> lines = linesIn(real);
  ASSERT_EQ(lines.size(), LineFile::kHeldLines);
  EXPECT_EQ(lines.front(), "line " + std::to_string(extra + 1));
  EXPECT_EQ(lines.back(), "after");
}

}  // namespace
}  // namespace engine
