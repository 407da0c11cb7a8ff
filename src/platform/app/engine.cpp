/*
 * Assembles the platform: the constructor builds the services from the chosen options, then
 * registers the systems with the World and provides each service under the interface that game
 * code asks for. Teardown runs the other way, objects first and the final save last.
 */
#include "platform/app/engine.h"

#include "platform/store/progress_store.h"

namespace engine {

namespace {

constexpr double kWindowAdSeconds = 5.0;

SimulatedAdNetwork::Options adOptions(const Options& options) {
  SimulatedAdNetwork::Options ads;
  // Any mode other than Fill makes loads fail by default.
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
      logOutput(log, options.dataDir / "trackfire.log", logToStderr),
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
  world.provide<Engine>(*this);
  world.addSystem(frameSaves);  // first, so saves of every later system's frame start wait too
  world.provide<Store>(frameSaves);
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  world.addSystem(ads);
  world.provide<AdNetwork>(ads);
  world.provide<GameAnalytics>(gameAnalytics);
  world.provide<AppAnalytics>(appAnalytics);
  world.addSystem(input);
  world.provide<Input>(input);
  world.provide<Haptics>(haptics);
  world.provide<LinkOpener>(links);
}

Engine::~Engine() {
  // Objects go while the services they may use still exist, and before the save, so that what they
  // store on the way out is written too.
  world.destroyAll();
  store->save();
}

}  // namespace engine
