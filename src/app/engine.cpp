#include "app/engine.h"

#include "platform/store/progress_store.h"

namespace engine {

namespace {

constexpr double kWindowAdSeconds = 5.0;

SimulatedAdNetwork::Options adOptions(const Options& options) {
  SimulatedAdNetwork::Options ads;
  ads.fill = options.ads == AdsMode::Fill ? AdFill::Fill : AdFill::Fail;
  if (!options.headless) {  // a person watches: a countdown worth reading, then the close control
    ads.closesItself = false;
    ads.showSeconds = kWindowAdSeconds;
  }
  return ads;
}

}  // namespace

Engine::Engine(const Options& chosen, bool logToStderr)
    : options(chosen),
      logOutput(log, options.dataDir / "trackfire.log", logToStderr,
                options.verbose ? LogLevel::Debug : LogLevel::Warning),
      random(options.seed.value_or(Random::clockSeed())),
      store(openProgressStore(options.dataDir, log)),
      frameSaves(*store),
      ads(adOptions(options)),
      analyticsJournal(options.dataDir / "analytics.jsonl", log),
      gameAnalytics(analyticsJournal),
      appAnalytics(analyticsJournal),
      links(log),
      world(log, random),
      physics(world) {
  world.provide<QuitRequest>(*this);
  world.provide<Store>(frameSaves);
  world.provide<Tweens>(tweens);
  world.provide<AdNetwork>(ads);
  world.provide<SimulatedAdNetwork>(ads);  // what the autoplay player watches for an ad on screen
  world.provide<GameAnalytics>(gameAnalytics);
  world.provide<AppAnalytics>(appAnalytics);
  world.provide<Input>(input);
  world.provide<ScriptedInput>(input);  // the pointer the autoplay player presses with
  world.provide<Haptics>(haptics);
  world.provide<LinkOpener>(links);
}

Engine::~Engine() {
  world.destroyAll();
  store->save();
}

}  // namespace engine
