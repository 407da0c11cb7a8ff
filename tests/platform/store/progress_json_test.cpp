// The browser store's stored text: what reads back, what is refused and why.

#include <gtest/gtest.h>

#include <climits>

#include "platform/store/progress_json.h"

namespace engine {
namespace {

TEST(ProgressJson, WrittenValuesReadBackTheSame) {
  // The map keeps its keys sorted, which fixes the order of the written text. INT_MIN is there
  // because its magnitude does not fit in an int.
  const std::map<std::string, int, std::less<>> values{{"Cash", 150}, {"Level", 3}, {"Low", INT_MIN}, {"Zero", 0}};
  const std::string text = writeProgressJson(values);
  EXPECT_EQ(text, R"({"Cash":150,"Level":3,"Low":-2147483648,"Zero":0})");
  const ProgressValues read = readProgressJson(text);
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.values, values);
}

TEST(ProgressJson, IntegersOutsideThirtyTwoBitsReadClamped) {
  // Huge is the largest unsigned 64-bit value: read as a signed number it would turn into -1, so
  // it must be clamped by its real size.
  const ProgressValues read =
      readProgressJson(R"({"Big":99999999999,"Huge":18446744073709551615,"Small":-99999999999})");
  // A clamped value counts as read, not as a problem.
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.values.at("Big"), INT_MAX);
  EXPECT_EQ(read.values.at("Huge"), INT_MAX);
  EXPECT_EQ(read.values.at("Small"), INT_MIN);
}

TEST(ProgressJson, TextThatIsNotAnObjectReadsAsNoValuesAndSaysWhy) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The first two texts fail to parse; the last two are valid JSON of the wrong kind, and the
  // message tells these apart.
  const Case cases[] = {
      {R"({"Level":3)", "not JSON"},
      {"", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {"7", "not a JSON object"},
  };
  for (const Case& c : cases) {
    const ProgressValues read = readProgressJson(c.text);
    EXPECT_EQ(read.problem, c.problem) << c.text;
    EXPECT_TRUE(read.values.empty()) << c.text;
  }
}

// One bad value costs its own key alone, never the rest of the progress.
TEST(ProgressJson, AKeyWhoseValueIsNotAnIntegerIsLeftOutAloneAndNamed) {
  const ProgressValues read =
      readProgressJson(R"({"Cash":5000,"Gun 1 DF":"x","Level":7,"Sound":2.5,"Vibration":null})");
  // The problem field is kept for text refused as a whole; single bad keys go into the rejected
  // list.
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.values, (std::map<std::string, int, std::less<>>{{"Cash", 5000}, {"Level", 7}}));
  // The refused value is quoted as its JSON text, so a string keeps its quotation marks.
  EXPECT_EQ(read.rejected,
            (std::vector<std::string>{"\"Gun 1 DF\" is \"x\", not an integer", "\"Sound\" is 2.5, not an integer",
                                      "\"Vibration\" is null, not an integer"}));
}

}  // namespace
}  // namespace engine
