/*
 * Imitates an ad service on a queue of timed callbacks: after() files a callback with its due
 * time, and timers() runs those that have come due. load() settles fill or fail at the request and
 * hands over an Ad later; the ad's show() leads to play(), which holds it in showing_ until
 * finishShowing() lets it go. Ad events, errors and rewards use the same queue, so their handlers
 * do not run inside the call that caused them. A serial number that changes at the start and end
 * of a showing turns timers left from an earlier one into no-ops.
 */
#include "platform/ads/simulated_ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
const AdError kNoFill{3, "No fill."};
const AdValue kPaid{1500, "USD"};
const AdReward kReward{1.0, "Reward"};

template <class Handler, class... Args>
void fire(const Handler& handler, Args&&... args) {
  Handler copy = handler;  // the handler may replace itself while it runs
  if (copy) copy(std::forward<Args>(args)...);
}
}  // namespace

// ---- the ads it hands out -------------------------------------------------

class SimulatedAdNetwork::Ad : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(SimulatedAdNetwork& network, AdKind kind, std::string unitId, std::string response)
      : network_(&network), kind_(kind), unitId_(std::move(unitId)), response_(std::move(response)) {}

  AdKind kind() const override { return kind_; }
  bool canShow() const override { return network_ && !shown_ && !destroyed_; }
  void show(RewardHandler onReward) override {
    if (!network_) return;
    if (!canShow()) {
      network_->fail(shared_from_this(),
                     AdError{destroyed_ ? 1 : 2, destroyed_ ? "The ad was destroyed." : "The ad was already shown."});
      return;
    }
    if (network_->showing_) {  // the ad stays unshown and can be shown later
      network_->fail(shared_from_this(), AdError{4, "Another ad is showing."});
      return;
    }
    shown_ = true;
    network_->play(shared_from_this(), std::move(onReward));
  }
  // Only marks the ad: one on screen stays in showing_ until its play ends or is closed, while the
  // live() checks drop its remaining events.
  void destroy() override { destroyed_ = true; }
  std::string responseInfo() const override { return response_; }
  void setEvents(AdEvents events) override { events_ = std::move(events); }

  const std::string& unitId() const { return unitId_; }
  bool live() const { return !destroyed_; }
  const AdEvents& events() const { return events_; }
  void orphan() { network_ = nullptr; }

 private:
  // Null once the network is gone; canShow() is then false and show() does nothing.
  SimulatedAdNetwork* network_;
  AdKind kind_;
  std::string unitId_;
  std::string response_;
  AdEvents events_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class SimulatedAdNetwork::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(SimulatedAdNetwork& network, std::string unitId, AdSize size, BannerPosition position)
      : network_(&network), unitId_(std::move(unitId)), size_(size), position_(position) {}

  void load() override {
    if (!network_ || destroyed_) return;
    // Settled now, so a setFill() during the latency does not change a load already under way.
    const bool fills = network_->fillFor(AdKind::Banner, unitId_) == AdFill::Fill;
    SimulatedAdNetwork& network = *network_;
    network.after(network.options_.loadSeconds,
                  [self = shared_from_this(), fills, &network] { self->complete(network, fills); });
  }
  void show() override { visible_ = true; }
  void hide() override { visible_ = false; }
  void destroy() override { destroyed_ = true; }
  std::string responseInfo() const override { return response_; }
  void setEvents(BannerEvents events) override { events_ = std::move(events); }

  BannerStrip strip() const { return {loaded_ && visible_ && !destroyed_, size_, position_}; }
  void orphan() { network_ = nullptr; }

 private:
  void complete(SimulatedAdNetwork& network, bool fills) {
    if (destroyed_) return;
    // A failed reload leaves loaded_ as it was, so a banner loaded earlier stays drawn.
    if (!fills) return fire(events_.loadFailed, kNoFill);
    loaded_ = true;
    visible_ = true;
    response_ = "Simulated banner " + std::to_string(++network.served_) + " for " + unitId_;
    fire(events_.loaded);
    fire(events_.impression);
    fire(events_.paid, kPaid);
  }

  SimulatedAdNetwork* network_;
  std::string unitId_;
  AdSize size_;
  BannerPosition position_;
  BannerEvents events_;
  std::string response_;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
};

// ---- the network ---------------------------------------------------------

SimulatedAdNetwork::SimulatedAdNetwork() : SimulatedAdNetwork(Options{}) {}
SimulatedAdNetwork::SimulatedAdNetwork(Options options) : options_(options) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Ads and banners may outlive the network in their holders; they go quiet.
  for (const std::weak_ptr<Ad>& weak : issued_)
    if (std::shared_ptr<Ad> ad = weak.lock()) ad->orphan();
  if (banner_) banner_->orphan();
}

void SimulatedAdNetwork::setFill(AdKind kind, AdFill fill) { kindFills_.emplace_back(kind, fill); }

void SimulatedAdNetwork::setFill(const std::string& unitId, AdFill fill) { unitFills_.emplace_back(unitId, fill); }

void SimulatedAdNetwork::setViewer(AdViewer viewer) { viewer_ = viewer; }

void SimulatedAdNetwork::notifyAppState(AppState state) {
  const auto handlers = appStateHandlers_;  // a handler may unsubscribe
  for (const auto& [token, handler] : handlers) fire(handler, state);
}

// Searches from the newest entry back, so the last setFill() wins, and a unit's entry beats its
// kind's. After setFill(AdKind::Rewarded, AdFill::Fail) and setFill("a", AdFill::Fill), a rewarded
// load of "a" fills and one of "b" fails.
AdFill SimulatedAdNetwork::fillFor(AdKind kind, const std::string& unitId) const {
  for (auto it = unitFills_.rbegin(); it != unitFills_.rend(); ++it)
    if (it->first == unitId) return it->second;
  for (auto it = kindFills_.rbegin(); it != kindFills_.rend(); ++it)
    if (it->first == kind) return it->second;
  return options_.fill;
}

std::optional<ShowingAd> SimulatedAdNetwork::showing() const {
  if (!showing_) return std::nullopt;
  // Clamped because a played ad may wait for closeShowing(): 7 s into a 5 s ad this gives 0, not
  // -2.
  return ShowingAd{showing_->kind(), showing_->unitId(), std::max(0.0, showingEnds_ - now_)};
}

std::optional<BannerStrip> SimulatedAdNetwork::banner() const {
  if (!banner_) return std::nullopt;
  return banner_->strip();
}

void SimulatedAdNetwork::closeShowing() {
  if (!showing_) return;
  // The ad may end by itself, or be closed by an earlier request, before this one runs. The serial
  // has then moved on, and an ad started since is not closed by mistake.
  const std::uint64_t serial = showingSerial_;
  after(0.0, [this, serial] {
    if (serial == showingSerial_) finishShowing(false);
  });
}

void SimulatedAdNetwork::clickShowing() {
  if (!showing_) return;
  std::shared_ptr<Ad> ad = showing_;
  after(0.0, [ad] {
    if (ad->live()) fire(ad->events().clicked);
  });
}

void SimulatedAdNetwork::initialize(InitHandler done) {
  after(options_.loadSeconds, [done = std::move(done)] {
    fire(done, AdapterStates{{"SimulatedBidding", AdapterState::Ready},
                             {"SimulatedVideo", AdapterState::NotReady},
                             {"SimulatedWaterfall", AdapterState::Ready}});
  });
}

AdSize SimulatedAdNetwork::adaptiveBannerSize() const {
  // 15% of the width, at least 50: a width of 1080 gives 162, and 300 gives 50 instead of 45.
  const int height = std::max(50, static_cast<int>(std::lround(options_.screenWidth * 0.15)));
  return {options_.screenWidth, height};
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& unitId, AdSize size,
                                                             BannerPosition position) {
  banner_ = std::make_shared<Banner>(*this, unitId, size, position);
  return banner_;
}

void SimulatedAdNetwork::load(AdKind kind, const std::string& unitId, LoadHandler done) {
  const bool fills = fillFor(kind, unitId) == AdFill::Fill;
  after(options_.loadSeconds, [this, kind, unitId, fills, done = std::move(done)] {
    if (!fills) return fire(done, nullptr, kNoFill);
    auto ad = std::make_shared<Ad>(
        *this, kind, unitId,
        "Simulated " + std::string(adKindName(kind)) + " ad " + std::to_string(++served_) + " for " + unitId);
    // A weak handle keeps its ad's whole block allocated: drop those of ads gone.
    std::erase_if(issued_, [](const std::weak_ptr<Ad>& weak) { return weak.expired(); });
    // The list does not own the ad: it lives only as long as the load handler's side keeps it, or
    // while it is in showing_. The destructor uses the list to orphan ads still held.
    issued_.push_back(ad);
    fire(done, ad, std::nullopt);
  });
}

int SimulatedAdNetwork::subscribeAppState(AppStateHandler handler) {
  appStateHandlers_.emplace_back(nextToken_, std::move(handler));
  return nextToken_++;
}

void SimulatedAdNetwork::unsubscribeAppState(int token) {
  std::erase_if(appStateHandlers_, [token](const auto& entry) { return entry.first == token; });
}

// ---- showing ---------------------------------------------------------------

void SimulatedAdNetwork::play(const std::shared_ptr<Ad>& ad, RewardHandler onReward) {
  showing_ = ad;
  showingReward_ = std::move(onReward);
  showingEnds_ = now_ + options_.showSeconds;
  const std::uint64_t serial = ++showingSerial_;
  // Each step checks live() again because the handler before it may have destroyed the ad.
  after(0.0, [ad] {
    if (!ad->live()) return;
    fire(ad->events().opened);
    if (ad->live()) fire(ad->events().impression);
    if (ad->live()) fire(ad->events().paid, kPaid);
  });
  // Read once at the start, so a later setViewer() affects only later showings. With showSeconds
  // at 1.0, a viewer who earns the reward is done at 1.0 and one who closes early at 0.5, unpaid.
  // The early close happens even with closesItself off.
  const bool watches = viewer_ == AdViewer::EarnsReward;
  after(watches ? options_.showSeconds : options_.showSeconds / 2, [this, serial, watches] {
    if (serial != showingSerial_) return;
    if (watches && !options_.closesItself)
      payShowing();
    else
      finishShowing(watches);
  });
}

// Needs an ad in showing_, which the callers' serial check ensures. All showing state is cleared
// before the handlers run, so a reward or closed handler can show the next ad at once; the local
// ad keeps this one alive meanwhile.
void SimulatedAdNetwork::finishShowing(bool earned) {
  std::shared_ptr<Ad> ad = std::move(showing_);
  RewardHandler reward = std::move(showingReward_);
  showing_.reset();
  showingReward_ = nullptr;
  ++showingSerial_;
  if (earned && ad->kind() == AdKind::Rewarded && ad->live()) fire(reward, kReward);
  if (ad->live()) fire(ad->events().closed);
}

// Leaves showing_ and the serial alone, so closeShowing() still works on the ad. The handler is
// taken out first, so the reward cannot be paid twice.
void SimulatedAdNetwork::payShowing() {
  RewardHandler reward = std::move(showingReward_);
  showingReward_ = nullptr;
  if (reward && showing_->kind() == AdKind::Rewarded && showing_->live()) fire(reward, kReward);
}

void SimulatedAdNetwork::fail(const std::shared_ptr<Ad>& ad, const AdError& error) {
  after(0.0, [ad, error] {
    if (ad->live()) fire(ad->events().failedToOpen, error);
  });
}

// ---- time ------------------------------------------------------------------

void SimulatedAdNetwork::after(double seconds, std::function<void()> fire) {
  pending_.push_back({now_ + seconds, order_++, std::move(fire)});
}

void SimulatedAdNetwork::timers(const Clock& clock) {
  now_ = clock.realTime;
  // The tolerance lets a callback due at 0.5 run in a frame whose clock reads 0.4999999 through
  // rounding, instead of one frame late.
  auto isDue = [this](const Pending& p) { return p.due <= now_ + kEpsilon; };
  if (std::none_of(pending_.begin(), pending_.end(), isDue)) return;  // the usual frame: nothing to do
  due_.clear();
  // Due entries leave pending_ before any of them runs, because a callback may call after(), and
  // growing pending_ during a walk over it would invalidate the walk.
  for (Pending& p : pending_) {
    if (!isDue(p)) continue;
    due_.push_back({p.due, p.order, std::exchange(p.fire, nullptr)});  // an empty fire marks it for removal
  }
  std::erase_if(pending_, [](const Pending& p) { return !p.fire; });
  // pending_ is in order of filing, not of due time: in a frame at 0.6, a callback due at 0.3 must
  // precede one filed earlier for 0.5. Equal times keep their filing order, so opened comes before
  // an end of play due at the same moment.
  std::sort(due_.begin(), due_.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Pending& p : due_) p.fire();  // what they schedule waits for the next frame
  due_.clear();
}

}  // namespace engine
