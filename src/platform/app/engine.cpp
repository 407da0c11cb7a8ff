#include "platform/app/engine.h"

#include <cstdio>
#include <fstream>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace engine {

namespace {

const char* prefix(LogLevel level) { return level == LogLevel::Error ? "error: " : "info: "; }

void logToStderr(Log& log) {
  log.addSink([](const LogLine& line) { std::fprintf(stderr, "%s%s\n", prefix(line.level), line.text.c_str()); });
}

void logToFile(Log& log, const std::filesystem::path& file) {
  auto out = std::make_shared<std::ofstream>(file, std::ios::app);
  if (!*out) {
    log.error("cannot write the log file " + file.string());
    return;
  }
  log.addSink([out](const LogLine& line) { *out << prefix(line.level) << line.text << std::endl; });
}

std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, Log& log) {
  if (std::unique_ptr<Store> file = SqliteStore::open(dataDir / "progress.db", log)) return file;
  return std::make_unique<MemoryStore>();
}

SimulatedAdNetwork::Options adOptions(const Options& options) {
  SimulatedAdNetwork::Options ads;
  ads.fill = options.ads == AdsMode::Fill ? AdFill::Fill : AdFill::Fail;
  return ads;
}

}  // namespace

Engine::Engine(const Options& options)
    : options(options),
      random(options.seed.value_or(Random::clockSeed())),
      ads(adOptions(options)),
      analyticsJournal(options.dataDir / "analytics.jsonl", log),
      gameAnalytics(analyticsJournal),
      appAnalytics(analyticsJournal),
      world(log, random) {
  logToStderr(log);
  logToFile(log, options.dataDir / "trackfire.log");
  store = openStore(options.dataDir, log);
  world.provide<Engine>(*this);
  world.provide<Store>(*store);
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  world.addSystem(ads);
  world.provide<AdNetwork>(ads);
  world.provide<GameAnalytics>(gameAnalytics);
  world.provide<AppAnalytics>(appAnalytics);
}

Engine::~Engine() {
  world.destroyAll();
  store->save();
}

}  // namespace engine
