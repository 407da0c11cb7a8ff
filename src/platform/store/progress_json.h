#pragma once
// The browser store's stored text: one JSON object of integers, in key order,
// e.g. {"GunLevel":2,"Level":3}. Plain text in and out, so it is the same on
// every platform.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ProgressValues {
  std::map<std::string, int, std::less<>> values;
  std::string problem;                // why the text is not an object; empty when it is
  std::vector<std::string> rejected;  // one line for each key left out: its value is not an integer
};

// Integers outside the 32-bit range read clamped to it. A key whose value is not
// an integer is left out alone, so the rest of the progress stands; text that is
// not an object reads as no values and a problem.
ProgressValues readProgressJson(std::string_view text);
std::string writeProgressJson(const std::map<std::string, int, std::less<>>& values);

}  // namespace engine
