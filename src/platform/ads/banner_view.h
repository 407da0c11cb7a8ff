#pragma once
// A banner view: a strip at a screen position that loads and shows banner ads.
// Its visibility after a load is the network's; show() and hide() override it.

#include <functional>
#include <string>

#include "platform/ads/ad_types.h"

namespace engine {

// The banner's events; any handler may be left empty.
struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;  // full-screen content opened from the banner
  std::function<void()> closed;  // full-screen content closed
};

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void load() = 0;  // a fresh request
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;                       // no more events, never visible again
  virtual std::string responseInfo() const = 0;     // the last load's response, as text
  virtual void setEvents(BannerEvents events) = 0;  // replaces the handlers
};

}  // namespace engine
