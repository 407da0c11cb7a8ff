/*
 * Runs the check-layers script as a separate program, once for each LayerCase, and judges it by
 * its exit code and standard output. The test body writes the case's files into a temporary
 * directory and hands that directory to the script as the tree to check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/program.h"
#include "support/temp_dir.h"

// scripts/check-layers over small trees of three layers: low, then the siblings left
// and right, then high. Each case shows one include and what the check says of it.

namespace {

struct LayerCase {
  // Also becomes the test's name, so it must be unique and made of characters that GoogleTest
  // accepts in a name.
  std::string name;
  std::map<std::string, std::string> files;  // under src/, besides layers.txt
  int exitCode;
  std::string said;  // a line the check prints, "" when it prints nothing
};

// GoogleTest finds this overload through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const LayerCase& c, std::ostream* out) { *out << c.name; }

class CheckLayers : public ::testing::TestWithParam<LayerCase> {};

TEST_P(CheckLayers, ReportsEachIncludeAgainstTheOrderWithItsFileAndLine) {
  TempDir root;
  const auto write = [&](const std::string& file, const std::string& text) {
    // Opening a file for writing does not create its folders. Folders that already exist are left
    // alone, so two files may share one.
    std::filesystem::create_directories((root / file).parent_path());
    writeBytes(root / file, text);
  };
  // Sharing a line is what makes left and right siblings. A case's layers-allowed.txt is written
  // to the same folder as this list.
  write("src/layers.txt", "# lowest first\nlow\nleft right\nhigh\n");
  for (const auto& [file, text] : GetParam().files) write("src/" + file, text);
  // The macro must be a string literal, since it is joined to the path at compile time. The script
  // comes from the source tree, but the tree it checks is the temporary one.
  const ProgramRun run = runCommand({TRACKFIRE_SOURCE_DIR "/scripts/check-layers", root.path().string()});
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.out << run.err;
  // Searching for an empty string succeeds in any text, so a silent case needs its own exact
  // comparison.
  if (GetParam().said.empty())
    EXPECT_EQ(run.out, "");
  else
    EXPECT_NE(run.out.find(GetParam().said), std::string::npos) << run.out;
}

const std::string kHeader = "#pragma once\n";

// The allowed list is tested both ways: a listed include passes with exit code 0, and a listed
// line whose include is gone is itself reported with exit code 1.
INSTANTIATE_TEST_SUITE_P(
    Layers, CheckLayers,
    ::testing::Values(LayerCase{"DownwardAndOwnFolderIncludesPass",
                                {{"low/a.h", kHeader},
                                 {"left/b.h", kHeader + "#include \"low/a.h\"\n#include \"left/c.h\"\n"},
                                 {"left/c.h", kHeader},
                                 {"high/d.cpp", "#include \"left/b.h\"\n#include <vector>\n"}},
                                0,
                                ""},
                      LayerCase{"AnUpwardIncludeNamesTheFileAndLine",
                                {{"low/a.h", kHeader + "\n#include \"high/d.h\"\n"}, {"high/d.h", kHeader}},
                                1,
                                "src/low/a.h:3: includes high/d.h of high, a layer above low"},
                      LayerCase{"SiblingsMustNotKnowEachOther",
                                {{"left/b.cpp", "#include \"right/e.h\"\n"}, {"right/e.h", kHeader}},
                                1,
                                "src/left/b.cpp:1: includes right/e.h of right, a sibling of left on the same layer"},
                      LayerCase{"AnAllowedIncludePasses",
                                {{"low/a.cpp", "#include \"high/d.h\"\n"},
                                 {"high/d.h", kHeader},
                                 {"layers-allowed.txt", "src/low/a.cpp -> high/d.h\n"}},
                                0,
                                ""},
                      LayerCase{"AnAllowedIncludeThatIsGoneMustLeaveTheList",
                                {{"low/a.cpp", "\n"}, {"layers-allowed.txt", "src/low/a.cpp -> high/d.h\n"}},
                                1,
                                "'src/low/a.cpp -> high/d.h' no longer happens; remove the line"},
                      LayerCase{"AFolderOutsideTheLayersIsNamed",
                                {{"stray/f.cpp", "\n"}},
                                1,
                                "src/stray/f.cpp:1: its folder is on no line of src/layers.txt"}),
    [](const ::testing::TestParamInfo<LayerCase>& test) { return test.param.name; });

}  // namespace
