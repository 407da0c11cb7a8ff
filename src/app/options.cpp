/*
 * Turns the argument list into an Options or a one-line error. Parser walks the arguments with one
 * cursor, next_, which run() moves past each name and value() past each value, and the first error
 * stops the walk. parseOptions then checks the options against each other and fills empty folders
 * from the defaults; callers must test ok() before they use the options.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

struct OptionHelp {
  const char* name;
  const char* value;
  const char* text;
};

// Feeds the help text alone: Parser::option() matches names on its own, so a new option needs a
// row here and a branch there.
constexpr OptionHelp kOptions[] = {
    {"--headless", "", "run without a window; the autoplay player drives the game (default: a window)"},
    {"--data-dir", "DIR", "progress, log and analytics folder (default $XDG_DATA_HOME/trackfire)"},
    {"--content", "DIR", "read levels and tables from DIR instead of the bundled data/"},
    {"--seed", "N", "seed of the shared random generator (default: from the clock)"},
    {"--levels", "N", "levels the autoplay player plays; 0 stops at the main menu (default 0)"},
    {"--ads", "fill|fail", "the simulated ad network loads its ads or fails them (default fill)"},
    {"--screenshot", "FILE", "render --frames frames (default 60) of --scene unseen, write the last as a PNG"},
    {"--frames", "N", "frames to run before stopping"},
    {"--report-fps", "", "with the window: print \"fps <average> worst-ms <slowest frame>\" on stderr at exit"},
    {"--record-sounds", "FILE", "with the window: write \"<seconds> <clip>\" to FILE each time a sound starts"},
    {"--scene", "I", "build index of the first scene: 0 splash, 1 menu, 2 level, 3 bonus"},
    {"--click", "NAME",
     "with the window: click the control named NAME once it shows (StartButton, BonusStartButton...)"},
    {"--layout", "I", "every level plays layout I (0-based, index.json order)"},
    {"--overview", "", "with --screenshot: the whole layout from above as one tall picture"},
    {"--check-levels", "", "check every layout against the design rules, print one line each, exit"},
    {"--verbose", "", "every log line on stderr (default: warnings and errors; trackfire.log has all)"},
    {"--version", "", "print the version and the commit it was built from, and exit"},
    {"--help", "", "print this list and exit"},
};

template <class Int>
bool parseInt(std::string_view text, Int min, Int& out) {
  Int value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x" stops at the x, while "", "+5" and a value too
  // large for Int give an error code. out is written only on success.
  if (ec != std::errc() || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}

// Walks the arguments, one option (and its value) at a time.
class Parser {
 public:
  Parser(const std::vector<std::string_view>& args, ParsedOptions& result) : args_(args), result_(result) {}

  void run() {
    // The loop header has no step: for --levels 3 --verbose, next_ goes to 1 past the name, 2 past
    // the value and 3 past the next name.
    for (next_ = 0; next_ < args_.size() && result_.ok();) {
      const std::string_view name = args_[next_++];
      // Names are remembered but values are not, so --data-dir x --content x passes while --seed 1
      // --seed 2 fails.
      if (std::find(seen_.begin(), seen_.end(), name) != seen_.end()) fail(std::string(name) + " is given twice");
      seen_.push_back(name);
      if (result_.ok()) option(name);
    }
  }

 private:
  // emplace() puts a 0 in an optional before its number is read, so after a bad --seed the seed
  // holds 0 rather than being absent; the error is what tells this from a real 0.
  void option(std::string_view name) {
    Options& o = result_.options;
    if (name == "--headless")
      o.headless = true;
    else if (name == "--help")
      o.help = true;
    else if (name == "--report-fps")
      o.reportFps = true;
    else if (name == "--overview")
      o.overview = true;
    else if (name == "--check-levels")
      o.checkLevels = true;
    else if (name == "--verbose")
      o.verbose = true;
    else if (name == "--version")
      o.version = true;
    else if (name == "--layout")
      number(name, 0, o.layout.emplace(), "a non-negative integer");
    else if (name == "--data-dir")
      path(name, o.dataDir);
    else if (name == "--record-sounds")
      path(name, o.recordSounds);
    else if (name == "--content")
      path(name, o.contentDir);
    else if (name == "--screenshot")
      path(name, o.screenshot);
    else if (name == "--click")
      text(name, o.click);
    else if (name == "--seed")
      number(name, std::uint64_t{0}, o.seed.emplace(), "a non-negative integer");
    else if (name == "--levels")
      number(name, 0, o.levels, "a non-negative integer");
    else if (name == "--frames")
      number(name, 1, o.frames.emplace(), "a positive integer");
    else if (name == "--scene")
      scene(name);
    else if (name == "--ads")
      ads(name);
    else
      fail("unknown option " + std::string(name));
  }

  // The argument after the option; another option there means the value is missing.
  std::string_view value(std::string_view name) {
    // A single dash still makes a value: --levels -1 is reported as a bad number, --levels --ads
    // as a missing value.
    if (next_ < args_.size() && !args_[next_].starts_with("--")) return args_[next_++];
    fail(std::string(name) + " needs a value" +
         (next_ < args_.size() ? ", got the option " + std::string(args_[next_]) : std::string()));
    return {};
  }

  void path(std::string_view name, std::filesystem::path& out) {
    std::string_view v = value(name);
    // A missing value also comes back as an empty view, but by then ok() is false; this message is
    // for an argument that is itself empty.
    if (result_.ok() && v.empty()) fail(std::string(name) + " needs a non-empty value");
    if (result_.ok()) out = v;
  }

  void text(std::string_view name, std::string& out) {
    std::string_view v = value(name);
    if (result_.ok() && v.empty()) fail(std::string(name) + " needs a non-empty value");
    if (result_.ok()) out = v;
  }

  // Int is deduced from both min and out, so the two must have the same type: a plain 0 would not
  // compile for the 64-bit seed.
  template <class Int>
  void number(std::string_view name, Int min, Int& out, const char* expected) {
    std::string_view v = value(name);
    if (result_.ok() && !parseInt(v, min, out))
      fail(std::string(name) + ": expected " + expected + ", got \"" + std::string(v) + "\"");
  }

  void scene(std::string_view name) {
    number(name, 0, result_.options.scene, "a scene index from 0 to 3");
    // number() checks a lower bound only, so the top of the range is tested here, after the value
    // is stored.
    if (result_.ok() && result_.options.scene > 3)
      fail(std::string(name) + ": expected a scene index from 0 to 3, got " + std::to_string(result_.options.scene));
  }

  void ads(std::string_view name) {
    std::string_view v = value(name);
    if (!result_.ok()) return;
    if (v == "fill")
      result_.options.ads = AdsMode::Fill;
    else if (v == "fail")
      result_.options.ads = AdsMode::Fail;
    else
      fail(std::string(name) + ": expected fill or fail, got \"" + std::string(v) + "\"");
  }

  void fail(std::string message) {
    // The first error stays; a later one would describe a consequence of it.
    if (result_.ok()) result_.error = std::move(message);
  }

  const std::vector<std::string_view>& args_;
  ParsedOptions& result_;
  std::size_t next_ = 0;
  std::vector<std::string_view> seen_;  // options given so far: each may appear once
};

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string_view>& args, const OptionDefaults& defaults) {
  ParsedOptions result;
  Parser(args, result).run();
  if (!result.ok()) return result;
  Options& o = result.options;
  if (o.headless && !o.screenshot.empty()) {
    result.error = "--screenshot draws in a window: leave out --headless";
    return result;
  }
  // Defaults fill only what is still empty, so a folder given on the command line wins, and with
  // --data-dir neither environment variable is needed.
  if (o.dataDir.empty()) o.dataDir = defaultDataDir(defaults);
  if (o.contentDir.empty()) o.contentDir = defaults.contentDir;
  if (o.dataDir.empty()) result.error = "--data-dir is needed: neither XDG_DATA_HOME nor HOME is set";
  return result;
}

// An empty variable counts as unset. With xdgDataHome "/x" the result is /x/trackfire, with only
// home "/h" it is /h/.local/share/trackfire, and with neither it is an empty path.
std::filesystem::path defaultDataDir(const OptionDefaults& defaults) {
  if (!defaults.xdgDataHome.empty()) return std::filesystem::path(defaults.xdgDataHome) / "trackfire";
  if (!defaults.home.empty()) return std::filesystem::path(defaults.home) / ".local/share/trackfire";
  return {};
}

std::string optionsHelp() {
  std::string text = "usage: trackfire [options]\n";
  for (const OptionHelp& o : kOptions) {
    std::string left = std::string("  ") + o.name + (*o.value ? std::string(" ") + o.value : "");
    // Pads the left column to 26: "  --seed N" is 10 characters long and gets 16 spaces. A left
    // part longer than 24 would still keep two spaces before its text.
    left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
    text += left + o.text + "\n";
  }
  return text;
}

}  // namespace engine
