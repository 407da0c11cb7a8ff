/*
 * Rolls the shown numbers towards targets read from the reward bar's label texts. The targets are
 * polled every frame, so a changed label or a paid claim restarts a count without any call from
 * the bar.
 */
#include "track/reward_tally.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "track/rewarded_bar.h"

namespace {

// The whole number a label shows ("150", "+150"), 0 for none.
std::int64_t amountOf(const engine::Ref<engine::Text>& label) {
  const engine::Text* l = label.get();
  if (!l) return 0;
  const char* first = l->text.data();
  const char* last = first + l->text.size();
  // from_chars accepts no leading plus; text without digits leaves value at 0.
  if (first != last && *first == '+') ++first;
  std::int64_t value = 0;
  std::from_chars(first, last, value);
  return value;
}

}  // namespace

void RewardTally::onEnable() { counts_ = {}; }

std::int64_t RewardTally::target(const Row& row) const {
  const std::int64_t base = amountOf(row.base);
  return bar && bar->paid() ? base + amountOf(row.extra) : base;
}

void RewardTally::update() {
  const float step = world().clock().unscaledDeltaTime;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Count& count = counts_[i];
    if (const std::int64_t to = target(rows[i]); to != count.to) {
      // A new target starts from the number now shown; max turns the initial -1 into 0. That -1
      // also makes the first frame write its number, even a 0.
      count.from = std::max<std::int64_t>(count.value, 0);
      count.to = to;
      count.elapsed = 0.0f;
    }
    count.elapsed += step;
    const float t = std::min(count.elapsed / kSeconds, 1.0f);
    // Fast first, then slowing: at 0.4 s t is 0.5 and eased 0.75, so 0 to 200 shows 150.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const std::int64_t value =
        t >= 1.0f ? count.to
                  : count.from + std::llround(static_cast<double>(count.to - count.from) * static_cast<double>(eased));
    if (value == count.value) continue;
    count.value = value;
    if (engine::Text* shown = rows[i].shown.get()) shown->text = std::to_string(value);
  }
}

void RewardTally::visitRefs(engine::RefVisitor& visit) {
  visit(bar);
  for (Row& row : rows) {
    visit(row.base);
    visit(row.extra);
    visit(row.shown);
  }
}
