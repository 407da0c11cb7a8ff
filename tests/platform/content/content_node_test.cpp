/*
 * Reads values out of one small JSON level and checks the typed getters and their error texts. A
 * node knows its file name and its path from the root, so a failed read deep in the tree can say
 * where it happened. Failed reads throw ContentError, which a helper turns into text for
 * comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content/content_node.h"

namespace engine {
namespace {

// objects[1] holds a text where a number belongs, and big is above 2147483647, the largest signed
// 32-bit value; the error cases depend on both.
const char* kLevel = R"({
  "spawn": [0, 0, 1.5],
  "objects": [ {"kind": "Gate", "Total_Count": 12, "label": "x", "on": true},
               {"kind": "Gate", "Total_Count": "twelve"} ],
  "big": 3000000000,
  "ratio": 0.5
})";

// Returns "no error" when the read succeeds, so a case that should have failed shows up as a plain
// text mismatch. Exceptions of other types pass through to the test framework.
std::string errorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ContentNode, ReadsValuesOfEveryType) {
  const ContentNode root = ContentNode::parse(kLevel, "level07.json");
  EXPECT_EQ(root.vec3("spawn"), Vec3(0, 0, 1.5f));
  const ContentNode gate = root.field("objects").at(0);
  EXPECT_EQ(gate.integer("Total_Count"), 12);
  EXPECT_EQ(gate.text("label"), "x");
  EXPECT_TRUE(gate.flag("on"));
  EXPECT_FLOAT_EQ(root.number("ratio"), 0.5f);
  EXPECT_EQ(root.field("objects").items().size(), 2u);
  EXPECT_TRUE(gate.has("kind"));
  EXPECT_FALSE(gate.has("Kind")) << "field names are case-sensitive";
}

TEST(ContentNode, ErrorsNameTheFileThePlaceAndWhatWasExpected) {
  const ContentNode root = ContentNode::parse(kLevel, "data/levels/level07.json");
  const ContentNode objects = root.field("objects");
  struct Case {
    std::function<void()> read;
    std::string error;
  };
  // A missing element is reported on the array itself, while a wrong or missing field adds its own
  // name to the path. The root has an empty path, so its message follows the file name directly.
  const std::vector<Case> cases = {
      {[&] { objects.at(1).integer("Total_Count"); },
       "data/levels/level07.json: objects[1].Total_Count: expected a whole number"},
      {[&] { objects.at(1).number("Total_Count"); },
       "data/levels/level07.json: objects[1].Total_Count: expected a number"},
      {[&] { objects.at(1).number("Speed"); }, "data/levels/level07.json: objects[1].Speed: missing"},
      {[&] { objects.at(5); }, "data/levels/level07.json: objects: has no element 5"},
      {[&] { root.vec3("ratio"); }, "data/levels/level07.json: ratio: expected [x, y, z]"},
      {[&] { root.integer("ratio"); }, "data/levels/level07.json: ratio: expected a whole number"},
      {[&] { root.integer("big"); }, "data/levels/level07.json: big: expected a whole number that fits 32 bits"},
      {[&] { root.field("spawn").text(); }, "data/levels/level07.json: spawn: expected a text"},
      {[&] { root.field("spawn").field("x"); }, "data/levels/level07.json: spawn: expected an object"},
      {[&] { root.size(); }, "data/levels/level07.json: expected an array"},
      {[&] { objects.at(0).flag("kind"); }, "data/levels/level07.json: objects[0].kind: expected true or false"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.read), c.error);
}

TEST(ContentNode, UnreadableAndMalformedFilesAreErrorsNotCrashes) {
  EXPECT_EQ(errorOf([] { ContentNode::parse("{\"a\": [1, 2", "broken.json"); }), "broken.json: not valid JSON");
  // load takes the path to open and a separate name for messages, so the error shows only x.json.
  EXPECT_EQ(errorOf([] { ContentNode::load("/nonexistent/dir/x.json", "x.json"); }), "x.json: cannot be read");
}

TEST(ContentNode, NodesOutliveTheNodeTheyCameFrom) {
  // The root and the array are temporaries, gone when the lambda returns, so the node itself must
  // keep the parsed data alive.
  ContentNode gate = [] { return ContentNode::parse(kLevel, "f.json").field("objects").at(0); }();
  EXPECT_EQ(gate.integer("Total_Count"), 12);
}

}  // namespace
}  // namespace engine
