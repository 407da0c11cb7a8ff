// Content the game cannot play, or that reaches outside its folder, is refused
// by the real program before anything starts: exit status 2 and one line that
// names the file and the field.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/content_dir.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

struct Case {
  const char* what;
  const char* file;  // the file the error names, relative to the content folder
  // Edits the parsed document in place, so each case differs from the shipped file by just the
  // fault it describes.
  std::function<void(json&)> change;
  // Matched as a substring of the error line, so an entry may stop before the message ends.
  // Entries that start with a dot leave out the object's index, which depends on where firstOfKind
  // found it.
  const char* field;  // the place the error names
};

// Returns a reference into the document, so assigning through it changes the layout itself. When
// the kind is absent it throws, which stops a case from running on unchanged content.
json& firstOfKind(json& layout, const char* kind) {
  for (json& object : layout["objects"])
    if (object["kind"] == kind) return object;
  throw std::runtime_error(std::string("no ") + kind);
}

const Case kCases[] = {
    {"a track end behind the spawn point", "levels/level01.json",
     [](json& l) {
       l["LastPoint"] = {0, 0, -10};
     },
     "LastPoint: lies behind the spawn point"},
    {"a track end at the spawn point", "levels/level01.json", [](json& l) { l["LastPoint"] = l["SpawnPosition"]; },
     "LastPoint: lies behind the spawn point"},
    {"no objects", "levels/level01.json", [](json& l) { l["objects"] = json::array(); },
     "objects: expected at least one"},
    {"nothing that finishes the level", "levels/level01.json",
     [](json& l) {
       // Collects the objects to keep in a new array, because erasing from the array while looping
       // over it would invalidate the loop's iterators.
       json kept = json::array();
       for (json& o : l["objects"])
         if (o["kind"] != "FinishPoint") kept.push_back(o);
       l["objects"] = kept;
     },
     "objects: nothing finishes the level"},
    {"an object far beside the track", "levels/level01.json",
     [](json& l) {
       // Only x is extreme here; the next case keeps x at 0 and goes far along z instead, so both
       // directions are covered.
       l["objects"][0]["position"] = {1e9, 0, 30};
     },
     "objects[0].position: beyond the track's reach"},
    {"an object far past the track's end", "levels/level01.json",
     [](json& l) {
       l["objects"][0]["position"] = {0, 0, 1e6};
     },
     "objects[0].position: beyond the track's reach"},
    {"a track a million units long", "levels/level01.json",
     [](json& l) {
       l["LastPoint"] = {0, 0, 1e6};
     },
     "LastPoint: expected the track to end within"},
    {"a position beyond a float", "levels/level01.json",
     [](json& l) {
       // 1e39 fits in a double, so the JSON itself parses, but it is above the largest float,
       // about 3.4e38. The refusal has to come from the narrowing, and it names the third
       // component, index 2.
       l["SpawnPosition"] = {0, 0, 1e39};
     },
     "SpawnPosition[2]: expected a finite number"},
    {"a negative cash reward", "levels/level01.json", [](json& l) { l["Current_Level_CashReward"] = -100; },
     "Current_Level_CashReward: expected a reward of at least 0"},
    {"a negative diamond reward", "levels/level01.json", [](json& l) { l["Current_Level_DiamondReward"] = -1; },
     "Current_Level_DiamondReward: expected a reward"},
    {"a negative gate multiplier", "levels/level01.json", [](json& l) { firstOfKind(l, "Gate")["Multiplier"] = -1; },
     ".Multiplier: expected a number of at least 0"},
    {"a negative wall count", "levels/level06.json", [](json& l) { firstOfKind(l, "Wall")["Total_Count"] = -25; },
     ".Total_Count: expected a number of at least 0"},
    {"a negative bonus count", "levels/level05.json", [](json& l) { firstOfKind(l, "BonusGate")["Total_Count"] = -5; },
     ".Total_Count: expected a whole number of at least 0"},
    {"a fire rate of 0", "tables/gun_stats.json", [](json& t) { t["Upgrade_GunShooting"][0]["Firerate"] = 0; },
     "Upgrade_GunShooting[0].Firerate: expected a positive number"},
    {"a negative range", "tables/gun_stats.json", [](json& t) { t["Upgrade_GunShooting"][0]["Range"] = -3; },
     "Upgrade_GunShooting[0].Range: expected a positive number"},
    {"a range beyond a float", "tables/gun_stats.json", [](json& t) { t["Upgrade_GunShooting"][39]["Range"] = 1e39; },
     "Upgrade_GunShooting[39].Range: expected a finite number"},
    {"an absolute path in the index", "levels/index.json", [](json& i) { i["layouts"][2] = "/etc/hostname"; },
     "layouts[2]: expected the name of a file in the levels folder"},
    {"a path up out of the folder", "levels/index.json", [](json& i) { i["layouts"][0] = "../tables/gun_stats.json"; },
     "layouts[0]: expected the name of a file"},
    {"a path into a subfolder", "levels/index.json", [](json& i) { i["layouts"][1] = "old/level01.json"; },
     "layouts[1]: expected the name of a file"},
    {"a name with a line break", "levels/index.json", [](json& i) { i["layouts"][4] = "level05.json\nerror: forged"; },
     "layouts[4]: expected the name of a file"},
    {"an index of 1,001 layouts", "levels/index.json",
     [](json& i) { i["layouts"] = json(std::vector<std::string>(1001, "level01.json")); },
     "layouts: expected at most 1000 layouts, found 1001"},
};

TEST(BadContent, UnplayableContentIsRefusedWithOneLineNamingFileAndField) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, since the changed file is written into it and the next case must
    // start from playable content.
    ContentDir content;
    json document = json::parse(content.read(c.file));
    c.change(document);
    // dump escapes control characters, so the layout name with a line break is still valid JSON,
    // and the program meets the real break only after parsing.
    content.write(c.file, document.dump());
    TempDir data;
    const ProgramRun run = runTrackfire(
        {"--headless", "--levels", "1", "--content", content.path().string(), "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    // Nothing on standard output means that no level's result was reported before the refusal.
    EXPECT_EQ(run.out, "");
    const auto lines = linesOf(run.err);
    // This also covers the name holding a line break: echoed raw, it would split the message and
    // make its second half look like a separate error. The check is an ASSERT because lines[0] is
    // read next.
    ASSERT_EQ(lines.size(), 1u) << run.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // program name, then the full path of the changed file.
    EXPECT_EQ(lines[0].rfind("trackfire: " + content.file(c.file) + ": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.field), std::string::npos) << lines[0];
  }
}

}  // namespace
