/*
 * Turns the stored text into integers and back. problemOf() judges the text as a whole first; only
 * then is each value taken or rejected on its own.
 */
#include "platform/store/progress_json.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

int clampToInt(const nlohmann::json& number) {
  // The parser keeps non-negative integers unsigned. Comparing before narrowing turns 3000000000
  // into 2147483647 instead of a wrapped value.
  if (number.is_number_unsigned())
    return number.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : number.get<int>();
  const std::int64_t value = number.get<std::int64_t>();
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

std::string problemOf(const nlohmann::json& value) {
  if (value.is_discarded()) return "not JSON";
  if (!value.is_object()) return "not a JSON object";
  return "";
}

}  // namespace

ProgressValues readProgressJson(std::string_view text) {
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  ProgressValues read;
  read.problem = problemOf(value);
  if (!read.problem.empty()) return read;
  for (const auto& [key, item] : value.items()) {
    // 2.0, and integers too large for 64 bits, parse as floats, so they are rejected rather than
    // clamped.
    if (item.is_number_integer())
      read.values.emplace(key, clampToInt(item));
    else
      read.rejected.push_back("\"" + key + "\" is " + item.dump() + ", not an integer");
  }
  return read;
}

std::string writeProgressJson(const std::map<std::string, int, std::less<>>& values) {
  // Starting from an object makes an empty map write {}; a default json value would dump as null.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object.dump();
}

}  // namespace engine
