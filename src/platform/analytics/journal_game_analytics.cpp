/*
 * Turns each progression or design event into one JSON object and appends it to the shared journal
 * within the call. The two progression forms differ only in the length of their names array.
 */
#include "platform/analytics/journal_game_analytics.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// Whole values are written as integers ("value":3), others as they are.
nlohmann::ordered_json number(float value) {
  // 3.0 becomes 3 and 2.5 stays a fraction. The bound keeps the cast well inside the range of
  // int64_t, beyond which its result would be undefined.
  if (std::isfinite(value) && std::nearbyint(value) == value && std::fabs(value) < 1e15f)
    return static_cast<std::int64_t>(value);
  // NaN ends up here too, so the entry keeps its "value" key with null.
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinities
  return value;
}
}  // namespace

// Only records the call; events are appended whether or not it has run.
void JournalGameAnalytics::initialize() { initialized_ = true; }

void JournalGameAnalytics::progression(ProgressionStatus status, const std::string& name) {
  journal_.append(
      {{"service", "game"}, {"kind", "progression"}, {"status", progressionStatusName(status)}, {"names", {name}}});
}

void JournalGameAnalytics::progression(ProgressionStatus status, const std::string& name, const std::string& subName) {
  journal_.append({{"service", "game"},
                   {"kind", "progression"},
                   {"status", progressionStatusName(status)},
                   {"names", {name, subName}}});
}

void JournalGameAnalytics::design(const std::string& name, float value) {
  journal_.append({{"service", "game"}, {"kind", "design"}, {"name", name}, {"value", number(value)}});
}

}  // namespace engine
