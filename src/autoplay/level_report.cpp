/*
 * Turns one finished level's record into a single line of JSON. The ordered variant of the JSON
 * type keeps keys in insertion order, so the assignments below fix the order in which fields are
 * printed.
 */
#include "autoplay/level_report.h"

#include <nlohmann/json.hpp>

std::string toJsonLine(const LevelReport& report) {
  nlohmann::ordered_json line;
  line["level"] = report.level;
  line["layout"] = report.layout;
  line["result"] = report.result;
  line["claim"] = report.claim;
  line["multiplier"] = report.multiplier;
  line["seconds"] = report.seconds;
  line["frames"] = report.frames;
  line["cash"] = report.cash;
  line["diamonds"] = report.diamonds;
  line["gifts"] = report.gifts;
  line["gunLevel"] = report.gunLevel;
  line["guns"] = report.guns;
  line["gunsUnlocked"] = report.gunsUnlocked;
  line["freeCells"] = report.freeCells;
  line["signature"] = report.signature;
  // Without an indent argument dump() adds no line breaks, and one inside a string is escaped.
  return line.dump();
}
