#pragma once
// Opening a link with the device's default handler (a web page from the
// settings panel).
//
// Rules
//  - Provide the program's form as World::provide<LinkOpener>(form).
//  - The address is passed as given; no form runs a shell command with it.

#include <string>

namespace engine {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void open(const std::string& url) = 0;  // hands url to the default handler
};

}  // namespace engine
