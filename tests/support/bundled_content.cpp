/*
 * Counts the entries under "layouts" in the bundled level index; an unreadable or malformed file
 * gives 0 instead of an exception.
 */
#include "support/bundled_content.h"

#include <fstream>

#include <nlohmann/json.hpp>

int bundledLayoutCount() {
  std::ifstream index(TRACKFIRE_SOURCE_DIR "/data/levels/index.json");
  const nlohmann::json parsed = nlohmann::json::parse(index, nullptr, false);
  return parsed.is_object() && parsed.contains("layouts") ? static_cast<int>(parsed["layouts"].size()) : 0;
}
