// Content that would cost the machine rather than the game, refused by the real
// program before anything starts with one line naming the file and the fault and
// exit status 2: files too large one by one or together, files that are not
// regular ones (a named pipe would block the read for ever, /dev/zero never ends)
// and files whose links lead out of the content folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/content_dir.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One case of the table below. The fault is a function and not a text because some messages hold
// the path of a temporary folder, which exists only once the case runs.
struct Hostile {
  const char* what;
  std::function<void(const ContentDir& content, const TempDir& elsewhere)> make;
  const char* file;  // the file the line names, relative to the content folder
  std::function<std::string(const TempDir& elsewhere)> fault;
};

// Trailing spaces are JSON whitespace, so a padded layout stays as valid as it was and its size is
// the only fault. A text already long enough comes back as it is; without that test the unsigned
// subtraction would wrap to a huge count.
std::string padded(const std::string& layout, std::size_t bytes) {
  return layout + std::string(bytes > layout.size() ? bytes - layout.size() : 0, ' ');
}

// For a message that is the same in every run. The text is captured by value, as the parameter is
// gone when the test calls the function.
std::function<std::string(const TempDir&)> says(std::string text) {
  return [text](const TempDir&) { return text; };
}

const Hostile kHostile[] = {
    {"a layout of 5 MB",
     [](const ContentDir& c, const TempDir&) {
       // 5 << 20 is 5242880 bytes, past the 4194304 allowed.
       c.write("levels/level01.json", padded(c.read("levels/level01.json"), 5 << 20));
     },
     "levels/level01.json", says("holds more than 4194304 bytes")},
    {"an index of 100 KB",
     [](const ContentDir& c, const TempDir&) {
       // 100 << 10 is 102400 bytes: too much for an index, though a layout could be that large.
       c.write("levels/index.json", padded(c.read("levels/index.json"), 100 << 10));
     },
     "levels/index.json", says("holds more than 65536 bytes")},
    {"an index naming one layout of 1 MB 500 times",
     [](const ContentDir& c, const TempDir&) {
       // At 1048576 bytes the layout keeps within the limit for one file. Sixteen of them make
       // exactly 16777216, so 500 listings pass the total, a layout counting each time it is
       // named.
       c.write("levels/level01.json", padded(c.read("levels/level01.json"), 1 << 20));
       // The index itself must stay under its own 65536 bytes, or that fault would come first: 500
       // names of 14 characters with their quotes, and the commas, make about 7500.
       c.write("levels/index.json", nlohmann::json{{"layouts", std::vector<std::string>(500, "level01.json")}}.dump());
     },
     "levels/level01.json", says("takes the content past 16777216 bytes in all")},
    {"a named pipe as a layout",
     [](const ContentDir& c, const TempDir&) {
       // The layout goes first, since mkfifo fails on a name that exists; the directory and the
       // links below need the same.
       fs::remove(c.path() / "levels/level02.json");
       mkfifo((c.path() / "levels/level02.json").c_str(), 0644);
     },
     "levels/level02.json", says("is a named pipe, not a file")},
    {"a directory as a layout",
     [](const ContentDir& c, const TempDir&) {
       fs::remove(c.path() / "levels/level03.json");
       fs::create_directory(c.path() / "levels/level03.json");
     },
     "levels/level03.json", says("is a directory, not a file")},
    {"a layout linked to /dev/zero",
     [](const ContentDir& c, const TempDir&) {
       fs::remove(c.path() / "levels/level02.json");
       // A device is not a regular file either, but the line expected speaks of the link: where it
       // leads is judged before what it leads to.
       fs::create_symlink("/dev/zero", c.path() / "levels/level02.json");
     },
     "levels/level02.json", says("leads to /dev/zero, outside the content folder")},
    {"a layout linked to a file elsewhere",
     [](const ContentDir& c, const TempDir& elsewhere) {
       // Moved, not rewritten, so the layout stays valid and its place is the only fault. A rename
       // works only within one filesystem, which both temporary folders must share.
       fs::rename(c.path() / "levels/level02.json", elsewhere / "level02.json");
       fs::create_symlink(elsewhere / "level02.json", c.path() / "levels/level02.json");
     },
     "levels/level02.json",
     [](const TempDir& elsewhere) {
       // The line gives the path with its links resolved, so the expected one is resolved too, in
       // case the temporary folder is itself reached through a link.
       return "leads to " + fs::canonical(elsewhere / "level02.json").string() + ", outside the content folder";
     }},
    {"the levels folder linked to another folder",
     [](const ContentDir& c, const TempDir& elsewhere) {
       // Here index.json is a regular file and the link is a folder above it, so looking at the
       // last part of the path alone would not find it.
       fs::rename(c.path() / "levels", elsewhere / "levels");
       fs::create_symlink(elsewhere / "levels", c.path() / "levels");
     },
     "levels/index.json",
     [](const TempDir& elsewhere) {
       return "leads to " + fs::canonical(elsewhere / "levels/index.json").string() + ", outside the content folder";
     }},
};

// Bounded in time too: a read that blocks shows as the timeout's status, 124.
ProgramRun oneLevelOn(const ContentDir& content) {
  TempDir data;
  return runTrackfireUnder({"timeout", "60"}, {"--headless", "--levels", "1", "--content", content.path().string(),
                                               "--data-dir", data.path().string()});
}

TEST(HostileContent, IsRefusedWithOneLineNamingTheFileAndTheFault) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    ContentDir content;
    TempDir elsewhere;
    h.make(content, elsewhere);
    const ProgramRun run = oneLevelOn(content);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = linesOf(run.err);
    // An assertion, as the lines below read lines[0]; a failure here also ends the cases that
    // follow.
    ASSERT_EQ(lines.size(), 1u) << run.err;
    // rfind from position 0 can match only at the start, so the line must begin with this text.
    EXPECT_EQ(lines[0].rfind("trackfire: " + content.file(h.file) + ": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(h.fault(elsewhere)), std::string::npos) << lines[0];
  }
}

TEST(HostileContent, LinksThatStayInsideTheFolderAreRead) {
  ContentDir content;
  fs::remove(content.path() / "levels/level02.json");
  // A relative target is resolved from the folder that holds the link, so this is
  // levels/level01.json.
  fs::create_symlink("level01.json", content.path() / "levels/level02.json");
  fs::create_directory(content.path() / "shared");
  fs::rename(content.path() / "tuning.json", content.path() / "shared/tuning.json");
  fs::create_symlink("shared/tuning.json", content.path() / "tuning.json");
  const ProgramRun run = oneLevelOn(content);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(linesOf(run.out).size(), 1u);
}

}  // namespace
