#pragma once
// The program's command line. Every option is listed by --help; an unknown
// option or a bad value is one line of error and exit status 2.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdsMode { Fill, Fail };  // the simulated ad network loads ads or fails them

struct Options {
  bool headless = false;              // no window: the autoplay player drives the game
  std::filesystem::path dataDir;      // progress.db, trackfire.log, analytics.jsonl
  std::filesystem::path contentDir;   // levels and tables
  std::optional<std::uint64_t> seed;  // of the shared random generator; clock if absent
  int levels = 0;                     // levels the autoplay player plays; 0: stop at the menu
  AdsMode ads = AdsMode::Fill;
  std::filesystem::path screenshot;    // PNG written after `frames` frames; empty: none
  std::optional<int> frames;           // frames to run before stopping
  int scene = 0;                       // build index of the first scene
  std::string click;                   // name of a control the window clicks once it shows
  bool reportFps = false;              // the window's frame rate on stderr at exit
  std::filesystem::path recordSounds;  // with the window: each sound started, written here; empty: none
  std::optional<int> layout;           // every level plays this layout
  bool overview = false;               // the screenshot shows the whole layout from above
  bool checkLevels = false;            // check the layouts, report one line each and exit
  bool verbose = false;                // every log line on stderr, not only warnings and errors
  bool version = false;                // print the version and the commit and exit
  bool help = false;                   // print the option list and exit
};

// Where the defaults come from: the bundled content and the environment.
struct OptionDefaults {
  std::filesystem::path contentDir;  // the data/ folder next to the sources
  std::string xdgDataHome;           // $XDG_DATA_HOME, may be empty
  std::string home;                  // $HOME, may be empty
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line naming the option and what was expected; empty when fine
  bool ok() const { return error.empty(); }
};

ParsedOptions parseOptions(const std::vector<std::string_view>& args, const OptionDefaults& defaults);
std::filesystem::path defaultDataDir(const OptionDefaults& defaults);  // XDG, then ~/.local/share
std::string optionsHelp();                                             // the text of --help, one line per option

}  // namespace engine
