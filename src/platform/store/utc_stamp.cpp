/*
 * Formats the current UTC time, largest unit first, so names ending in it sort by time.
 */
#include "platform/store/utc_stamp.h"

#include <ctime>

namespace engine {

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace engine
