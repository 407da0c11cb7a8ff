#pragma once
// The browser's link opener: the address in a new tab that gets no handle back
// to the game's page ("noopener"), and one log line.

#include "platform/app/link_opener.h"
#include "platform/core/log.h"

namespace engine {

class TabLinkOpener final : public LinkOpener {
 public:
  explicit TabLinkOpener(Log& log) : log_(log) {}
  void open(const std::string& url) override;  // logs "Open link: <url>"

 private:
  Log& log_;
};

}  // namespace engine
