#pragma once
// The ad network the game shows its ads through. The native, browser and
// headless programs all use the simulated network behind this interface.
//
// Rules
//  - Every callback runs on the main thread, during the frame.
//  - Each load is a new, empty request; its completion gets the ad or an error.
//  - Callers that may be destroyed before a callback guard themselves (Ref).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad.h"

namespace engine {

class AdNetwork {
 public:
  using AdapterStates = std::map<std::string, AdapterState>;
  using InitHandler = std::function<void(const AdapterStates&)>;
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
  using AppStateHandler = std::function<void(AppState)>;

  virtual ~AdNetwork() = default;

  virtual void initialize(InitHandler done) = 0;  // done: each adapter's state by name
  virtual AdSize adaptiveBannerSize() const = 0;  // anchored, full width, current orientation
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, BannerPosition position) = 0;
  virtual void load(AdKind kind, const std::string& unitId, LoadHandler done) = 0;  // full-screen kinds
  virtual int subscribeAppState(AppStateHandler handler) = 0;                       // a token for unsubscribing
  virtual void unsubscribeAppState(int token) = 0;
};

}  // namespace engine
