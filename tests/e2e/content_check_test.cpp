/*
 * Runs the real program headless on a content folder in which one file has been replaced, then
 * checks its exit code and standard error. Accepted content exits with 0; a bad or absent file
 * exits with 2 and a single line that starts with the program's name and the file's path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/content_dir.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// A valid layout; each case below breaks one thing in it.
const std::string kLayout = R"({
  "SpawnPosition": [0, 0, 0],
  "LastPoint": [0, 0, 180],
  "Current_Level_CashReward": 250,
  "Current_Level_DiamondReward": 4,
  "Current_Level_GiftReward": 0,
  "objects": [
    {"kind": "FinishPoint", "position": [0, 0, 175]}
  ]
})";

// Changes the first match only. A pattern that is not found fails the test but returns the text
// unchanged, because std::string::replace would throw on npos.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct ContentCheckTest : ::testing::Test {
  ContentDir content;
  TempDir data;

  ProgramRun run() {
    return runTrackfire({"--headless", "--content", content.path().string(), "--data-dir", data.path().string()});
  }
};

// Shows that kLayout itself is accepted, so a failure in the table below comes from the one change
// made to it.
TEST_F(ContentCheckTest, AValidContentFolderRunsToTheMainMenu) {
  content.write("levels/level07.json", kLayout);
  const ProgramRun ok = run();
  EXPECT_EQ(ok.exitCode, 0) << ok.err;
  EXPECT_EQ(ok.err.find("scene table"), std::string::npos) << ok.err;
}

TEST_F(ContentCheckTest, ABadLevelFileStopsTheProgramWithOneLineNamingFilePlaceAndFault) {
  struct Case {
    std::string file, text, error;
  };
  const std::string layout07 = "levels/level07.json";
  // Places count from 0, so LastPoint[2] is the third number. Where the fault is not the syntax,
  // the edit keeps the JSON valid: the "objects" case moves the old array under "rest". In the
  // gift box table, 2 turns after 3 fails because the turns must rise.
  const std::vector<Case> cases = {
      {layout07, replaced(kLayout, "\"Current_Level_GiftReward\": 0,", ""), "Current_Level_GiftReward: missing"},
      {layout07, replaced(kLayout, "[0, 0, 180]", "[0, 0, \"far\"]"), "LastPoint[2]: expected a number"},
      {layout07, replaced(kLayout, "250", "\"250\""), "Current_Level_CashReward: expected a whole number"},
      {layout07, replaced(kLayout, "\"position\": [0, 0, 175]", "\"at\": [0, 0, 175]"), "objects[0].position: missing"},
      {layout07, replaced(kLayout, R"("kind": "FinishPoint", )", ""), "objects[0].kind: missing"},
      {layout07, replaced(kLayout, "\"FinishPoint\"", "\"FinishLine\""),
       "objects[0].kind: unknown kind \"FinishLine\" (known: "},
      {layout07, replaced(kLayout, "\"objects\": [", R"("objects": 3, "rest": [)"), "objects: expected an array"},
      {layout07, "[1, 2]", "expected an object"},
      {layout07, kLayout.substr(0, 40), "not valid JSON"},
      {"levels/index.json", "{\"layouts\": []}", "layouts: expected at least 5 layouts, found 0"},
      {"levels/index.json", "{\"levels\": []}", "layouts: missing"},
      {"tables/gift_boxes.json", R"({"GB_infos": [{"Sprite_GB": "a", "Turns": 3}, {"Sprite_GB": "b", "Turns": 2}]})",
       "GB_infos[1].Turns: expected a whole number above 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // A new folder for each case keeps an earlier broken file from being reported instead of this
    // one.
    ContentDir fresh;
    fresh.write(c.file, c.text);
    const ProgramRun bad =
        runTrackfire({"--headless", "--content", fresh.path().string(), "--data-dir", data.path().string()});
    EXPECT_EQ(bad.exitCode, 2);
    const std::vector<std::string> lines = linesOf(bad.err);
    ASSERT_EQ(lines.size(), 1u) << bad.err;
    // Searching backwards from position 0 can match only at the start, so the line may go on after
    // the expected text, as it does after "(known: ".
    EXPECT_EQ(lines[0].rfind("trackfire: " + fresh.file(c.file) + ": " + c.error, 0), 0u) << lines[0];
  }
}

TEST_F(ContentCheckTest, ALayoutTheIndexNamesMustExist) {
  content.write("levels/index.json", replaced(content.read("levels/index.json"), "level30.json", "level31.json"));
  const ProgramRun bad = run();
  EXPECT_EQ(bad.exitCode, 2);
  // Compares the whole output, so a second line would fail here too.
  EXPECT_EQ(bad.err, "trackfire: " + content.file("levels/level31.json") + ": cannot be read\n");
}

}  // namespace
