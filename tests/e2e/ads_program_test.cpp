// The ad network and the analytics services as the program runs them: the
// --ads option, the log lines of the ad manager and <data-dir>/analytics.jsonl.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AdsProgram, TheAdsOptionFillsOrFailsTheStartUpLoadsAndTheAppAnalyticsLogsIn) {
  const struct {
    const char* mode;
    const char* said;  // a line the ad manager logs
    const char* notSaid;
  } cases[] = {
      {"fill", "debug: Rewarded ad loaded with response : ", "error: Rewarded ad failed to load an ad with error : "},
      {"fail", "error: Rewarded ad failed to load an ad with error : Code: 3, Message: No fill.",
       "debug: Rewarded ad loaded with response : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TempDir data;
    const ProgramRun run = runTrackfire({"--headless", "--ads", c.mode, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = readFile(data / "trackfire.log");
    EXPECT_NE(log.find(c.said), std::string::npos);
    EXPECT_EQ(log.find(c.notSaid), std::string::npos);
    EXPECT_NE(log.find("debug: GA_Done_Initialization"), std::string::npos);
    EXPECT_NE(log.find(" is initialized."), std::string::npos) << "the network starter logs its adapters";
    EXPECT_EQ(readFile(data / "analytics.jsonl"), "{\"service\":\"app\",\"kind\":\"event\",\"name\":\"login\"}\n");
  }
}

}  // namespace
