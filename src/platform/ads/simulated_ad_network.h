#pragma once
// The simulated ad network: loads complete after a latency with an ad or a
// "No fill." error, a shown full-screen ad plays for a while and closes by
// itself, and the front-ends draw its placeholder from showing() and banner().
//
// Rules
//  - Plug it into the World as a System; it keeps time with the real clock, so
//    a time scale of 0 does not hold up loads or shown ads.
//  - Fill or fail is scripted per ad kind, and per unit identifier over that.
//  - One full-screen ad shows at a time; showing a second one fails to open
//    and leaves that ad ready to be shown once the screen is free.
//  - Only a rewarded ad pays: its reward comes at the end of its play time, just before it
//    closes, when the viewer watches to the end; a viewer who closes early
//    (halfway, or through closeShowing()) earns nothing.
//  - With closesItself off (a window, where a person closes it), an ad that has
//    played stays on screen, its reward paid, until closeShowing().

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/core/world.h"

namespace engine {

enum class AdFill { Fill, Fail };
enum class AdViewer { EarnsReward, ClosesEarly };

// What the front-ends draw for the full-screen ad on screen.
struct ShowingAd {
  AdKind kind;
  std::string unitId;
  double secondsLeft;  // of its play time
};

// What the front-ends draw for the banner.
struct BannerStrip {
  bool visible;
  AdSize size;
  BannerPosition position;
};

class SimulatedAdNetwork : public AdNetwork, public System {
 public:
  struct Options {
    AdFill fill = AdFill::Fill;
    double loadSeconds = 0.5;  // real seconds from a load to its completion
    double showSeconds = 1.0;  // real seconds a full-screen ad plays
    int screenWidth = 1080;    // pixels, for the banner size
    bool closesItself = true;  // off: a played ad waits for closeShowing()
  };

  SimulatedAdNetwork();
  explicit SimulatedAdNetwork(Options options);
  ~SimulatedAdNetwork() override;

  // Scripting
  void setFill(AdKind kind, AdFill fill);                // loads of that kind from now on
  void setFill(const std::string& unitId, AdFill fill);  // loads of that unit; over the kind
  void setViewer(AdViewer viewer);                       // how the viewer watches from now on
  void notifyAppState(AppState state);                   // the app went to the back or front

  // Front-ends
  std::optional<ShowingAd> showing() const;   // the full-screen ad on screen, if any
  std::optional<BannerStrip> banner() const;  // the banner view, if one exists
  void closeShowing();                        // the close control: ends the ad now
  void clickShowing();                        // a tap on the ad

  // AdNetwork
  void initialize(InitHandler done) override;
  AdSize adaptiveBannerSize() const override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, BannerPosition position) override;
  void load(AdKind kind, const std::string& unitId, LoadHandler done) override;
  int subscribeAppState(AppStateHandler handler) override;
  void unsubscribeAppState(int token) override;

  // System
  void timers(const Clock& clock) override;

 private:
  class Ad;
  class Banner;
  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> fire;
  };

  void after(double seconds, std::function<void()> fire);  // on the real clock
  AdFill fillFor(AdKind kind, const std::string& unitId) const;
  void play(const std::shared_ptr<Ad>& ad, RewardHandler onReward);
  void finishShowing(bool earned);
  void payShowing();  // the reward of the ad on screen, once
  void fail(const std::shared_ptr<Ad>& ad, const AdError& error);

  Options options_;
  AdViewer viewer_ = AdViewer::EarnsReward;
  std::vector<std::pair<AdKind, AdFill>> kindFills_;
  std::vector<std::pair<std::string, AdFill>> unitFills_;
  std::vector<std::pair<int, AppStateHandler>> appStateHandlers_;
  int nextToken_ = 1;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;  // kept between frames so a quiet frame allocates nothing
  std::uint64_t order_ = 0;
  double now_ = 0.0;
  std::int64_t served_ = 0;                // ads served, for response texts
  std::vector<std::weak_ptr<Ad>> issued_;  // told when the network goes
  std::shared_ptr<Ad> showing_;
  RewardHandler showingReward_;
  double showingEnds_ = 0.0;
  std::uint64_t showingSerial_ = 0;  // tells a stale end-of-play from the current one
  std::shared_ptr<Banner> banner_;
};

}  // namespace engine
