// The windowed program under a virtual X display: it draws the scenes a player
// would see, clicks reach the controls, and without a display it says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <stb/stb_image.h>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int row) const { return &rgba[(static_cast<std::size_t>(row) * width + x) * 4]; }
};

Picture load(const fs::path& file) {
  Picture picture;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data) return picture;
  picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
  stbi_image_free(data);
  return picture;
}

void expectColour(const Picture& p, int x, int row, std::array<int, 3> expected, const char* what) {
  const unsigned char* px = p.at(x, row);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(px[c], expected[c], 8) << what << " at " << x << "," << row << " channel " << c;
}

// Under a fresh virtual display. Two xvfb-run started at the same moment can
// pick the same display number and one then fails to start its server; such a
// run is started again.
ProgramRun runUnderXvfb(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
  std::vector<std::string> launcher = {"env", "ASAN_OPTIONS=detect_leaks=0"};  // Mesa keeps some memory to the end
  launcher.insert(launcher.end(), environment.begin(), environment.end());
  launcher.insert(launcher.end(), {"xvfb-run", "-a"});
  ProgramRun run;
  for (int attempt = 0; attempt < 4; ++attempt) {
    run = runTrackfireUnder(launcher, args);
    if (run.err.find("xvfb-run: error") == std::string::npos) break;
  }
  return run;
}

class WindowProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
  ProgramRun screenshot(const std::string& scene, const std::string& frames, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--data-dir",   (dir / "data").string(),
                                     "--seed",       "5",
                                     "--screenshot", shot.string(),
                                     "--frames",     frames,
                                     "--scene",      scene};
    args.insert(args.end(), extra.begin(), extra.end());
    return runUnderXvfb({}, args);
  }

  TempDir dir;
  fs::path shot = dir / "shot.png";
};

TEST_F(WindowProgramTest, TheLevelIsDrawnInAPortraitPictureAndAClickOnItsStartControlStartsIt) {
  const int buttonRow = 960 - 192 - 40;  // above the label of the start control, a fifth of the way up
  ASSERT_EQ(screenshot("2", "90").exitCode, 0);
  const Picture waiting = load(shot);
  ASSERT_EQ(waiting.width, 540);
  ASSERT_EQ(waiting.height, 960);
  expectColour(waiting, 130, buttonRow, {77, 217, 77}, "the green start control");
  const unsigned char* road = waiting.at(200, 450);  // ahead of the rig, left of its centre
  EXPECT_GT(road[2], road[1]) << "the blue-grey road, not the grass shaded over it";

  const ProgramRun run = screenshot("2", "90", {"--click", "StartButton"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture running = load(shot);
  ASSERT_EQ(running.width, 540);
  ASSERT_EQ(running.height, 960);
  const unsigned char* where = running.at(130, buttonRow);
  EXPECT_FALSE(where[0] < 100 && where[1] > 190 && where[2] < 100) << "the start control hides once clicked";
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < running.rgba.size(); i += std::size_t{4} * 7)
    colours.insert(running.rgba[i] << 16 | running.rgba[i + 1] << 8 | running.rgba[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "sky, ground, rig, gates, labels and bars, not one flat colour";
}

// Where the road lies across the bottom rows of a picture: the median over the
// rows of the mean x of the road's grey. The chase view follows the rig part of
// the way across, so the road under it moves the other way as it steers; a row
// that a gate or a rock crosses is outvoted by the others.
double roadCentre(const Picture& p) {
  std::vector<double> centres;
  for (int row = p.height - 120; row < p.height - 10; row += 10) {
    double sum = 0.0;
    int count = 0;
    for (int x = 0; x < p.width; ++x) {
      const unsigned char* px = p.at(x, row);
      if (px[2] > px[0] + 15 && px[2] > px[1] + 10 && px[0] < 150) {
        sum += x;
        ++count;
      }
    }
    if (count > p.width / 10) centres.push_back(sum / count);
  }
  if (centres.empty()) return -1.0;
  std::sort(centres.begin(), centres.end());
  return centres[centres.size() / 2];
}

TEST_F(WindowProgramTest, ARealMouseDragAcrossTheWindowSteersTheRigOnScreen) {
  if (std::system("command -v xdotool >/dev/null 2>&1 && command -v import >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xdotool or ImageMagick is not installed";
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 600x1000x24' sh '" +
                              std::string(TRACKFIRE_SOURCE_DIR) + "/tests/e2e/window_drag.sh' '" +
                              std::string(TRACKFIRE_BINARY) + "' '" + dir.path().string() + "'";
  int status = -1;  // started again when two virtual displays clash, as runUnderXvfb does
  for (int attempt = 0; attempt < 4 && status != 0; ++attempt) status = std::system(command.c_str());
  ASSERT_EQ(status, 0);
  const Picture before = load(dir / "before.png");
  const Picture after = load(dir / "after.png");
  ASSERT_EQ(before.width, 540);
  ASSERT_EQ(after.width, 540);
  const double from = roadCentre(before), to = roadCentre(after);
  ASSERT_GT(from, 0.0);
  ASSERT_GT(to, 0.0);
  EXPECT_LT(to, from - 30.0) << "a drag to the right moves the rig right of the road's middle";
}

// The focus taken by the window system mid-level: the level stands still while
// the window is in the back, and on its return the paused level waits for a tap.
TEST_F(WindowProgramTest, ALevelStandsStillWhileTheWindowHasLostItsFocusAndWaitsForATapOnReturn) {
  if (std::system("command -v xdotool >/dev/null 2>&1 && command -v import >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xdotool or ImageMagick is not installed";
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 600x1000x24' sh '" +
                              std::string(TRACKFIRE_SOURCE_DIR) + "/tests/e2e/window_focus.sh' '" +
                              std::string(TRACKFIRE_BINARY) + "' '" + dir.path().string() + "'";
  int status = -1;
  for (int attempt = 0; attempt < 4 && status != 0; ++attempt) status = std::system(command.c_str());
  ASSERT_EQ(status, 0);
  const Picture running = load(dir / "running.png"), away1 = load(dir / "away1.png");
  const Picture away2 = load(dir / "away2.png"), back = load(dir / "back.png");
  ASSERT_EQ(away1.width, 540);
  ASSERT_EQ(back.width, 540);
  EXPECT_NE(running.rgba, away1.rgba) << "the level ran before the focus went";
  EXPECT_EQ(away1.rgba, away2.rgba) << "nothing moved in the second without the focus";
  auto brightness = [](const Picture& p) {
    double sum = 0.0;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) sum += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
    return sum / static_cast<double>(p.rgba.size());
  };
  EXPECT_LT(brightness(back), brightness(away2) * 0.6) << "the paused level lies shaded under its card";
  EXPECT_NE(readBytes(dir / "fps.txt").find("fps "), std::string::npos) << "the figures of the run are reported";
}

// The level editor's view: layout 1 (spawn z 2, end z 185, finish at z 180) from above,
// 32 pixels a unit with 4 units to spare at each end, its chequered finish near the top.
TEST_F(WindowProgramTest, TheOverviewShowsAWholeLayoutFromAboveInOneTallPicture) {
  const ProgramRun run = screenshot("2", "30", {"--layout", "0", "--overview"});  // past the fade-in
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture overview = load(shot);
  ASSERT_EQ(overview.width, 512);
  ASSERT_EQ(overview.height, (185 - 2 + 8) * 32);
  const int finishRow = (185 + 4 - 180) * 32 - 8;  // beside the red line across its middle
  bool dark = false, light = false;
  for (int x = 200; x < 312; ++x) {
    const unsigned char* px = overview.at(x, finishRow);
    dark |= px[0] < 60 && px[1] < 60 && px[2] < 60;
    light |= px[0] > 200 && px[1] > 200 && px[2] > 200;
  }
  EXPECT_TRUE(dark && light) << "the chequered finish across the road";
}

TEST_F(WindowProgramTest, TheSplashShowsItsLoadingBarFillingFromTheLeft) {
  const ProgramRun run = screenshot("0", "30");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture picture = load(shot);
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  const int barRow = 960 - 192;  // the bar's centre is a fifth of the way up
  expectColour(picture, 270, 100, {51, 178, 242}, "the sky-blue background");
  expectColour(picture, 90, barRow, {255, 209, 51}, "the filled start of the bar");
  expectColour(picture, 420, barRow, {33, 71, 108}, "the empty rest of the bar");
}

// OpenAL's wave-file output stands in for a sound card.
TEST_F(WindowProgramTest, TheRunningLevelIsHeardThroughTheAudioOutput) {
  const fs::path wav = dir / "heard.wav";
  writeBytes(dir / "alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + wav.string() + "\n");
  const ProgramRun run =
      runUnderXvfb({"ALSOFT_CONF=" + (dir / "alsoft.conf").string()},
                   {"--data-dir", (dir / "data").string(), "--scene", "2", "--frames", "90", "--click", "StartButton"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("no audio output device"), std::string::npos) << run.err;
  const std::string bytes = readBytes(wav);
  const std::size_t data = bytes.find("data");
  ASSERT_NE(data, std::string::npos) << "no sound was written";
  std::size_t loud = 0;
  for (std::size_t i = data + 8; i < bytes.size(); ++i) loud += bytes[i] != 0;
  EXPECT_GT(loud, 1000u) << "the guns fire with sound once the level runs";
}

TEST(WindowProgram, WithoutADisplayTheProgramSaysSoInOneLineAndExitsWithOne) {
  TempDir dir;
  const ProgramRun run = runTrackfireUnder(
      {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
      {"--data-dir", (dir / "data").string(), "--screenshot", (dir / "shot.png").string(), "--frames", "2"});
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(linesOf(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("cannot open a window"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

}  // namespace
