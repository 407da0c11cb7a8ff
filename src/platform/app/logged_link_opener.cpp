/*
 * Writes the address to the log and opens nothing.
 */
#include "platform/app/logged_link_opener.h"

namespace engine {

void LoggedLinkOpener::open(const std::string& url) { log_.info("Open link: " + url); }

}  // namespace engine
