#pragma once
// A loaded interstitial, rewarded or app-open ad, as the ad network hands it out.
//
// Rules
//  - An ad shows once; after that canShow() is false and a new one must be loaded.
//  - Events arrive on the main thread, during the network's part of the frame.
//  - After destroy() the ad sends no further events and cannot be shown.

#include <functional>
#include <string>

#include "platform/ads/ad_types.h"

namespace engine {

// The per-ad events; any handler may be left empty.
struct AdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;  // full-screen content opened
  std::function<void()> closed;  // full-screen content closed
  std::function<void(const AdError&)> failedToOpen;
};

using RewardHandler = std::function<void(const AdReward&)>;

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual AdKind kind() const = 0;
  virtual bool canShow() const = 0;                    // loaded, not shown, not destroyed
  virtual void show(RewardHandler onReward = {}) = 0;  // onReward: rewarded ads only
  virtual void destroy() = 0;                          // no more events
  virtual std::string responseInfo() const = 0;        // the network's response, as text
  virtual void setEvents(AdEvents events) = 0;         // replaces the handlers
};

}  // namespace engine
