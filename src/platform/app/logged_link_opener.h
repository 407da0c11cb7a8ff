#pragma once
// The native program's link opener: the desktop and headless runs have no
// handler they may start safely, so the address only goes to the log.

#include "platform/app/link_opener.h"
#include "platform/core/log.h"

namespace engine {

class LoggedLinkOpener final : public LinkOpener {
 public:
  explicit LoggedLinkOpener(Log& log) : log_(log) {}
  void open(const std::string& url) override;  // logs "Open link: <url>"

 private:
  Log& log_;
};

}  // namespace engine
