#pragma once
// A link opener that keeps every address it was asked to open: for tests.

#include <string>
#include <vector>

#include "platform/app/link_opener.h"

namespace engine {

class RecordingLinkOpener final : public LinkOpener {
 public:
  void open(const std::string& url) override { opened.push_back(url); }  // keeps url

  std::vector<std::string> opened;  // in the order asked
};

}  // namespace engine
