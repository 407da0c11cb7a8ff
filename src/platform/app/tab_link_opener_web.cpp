/*
 * Logs the address, then hands it to JavaScript to open.
 */
#include "platform/app/tab_link_opener.h"

#include <emscripten.h>

namespace engine {

namespace {

// UTF8ToString makes a JavaScript string from the C string in the program's memory.
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

void TabLinkOpener::open(const std::string& url) {
  log_.info("Open link: " + url);
  openInNewTab(url.c_str());
}

}  // namespace engine
