#pragma once
// The game-analytics service: progression events (a status and one or two
// progression names) and design events (a name and a number).

#include <string>

namespace engine {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

const char* progressionStatusName(ProgressionStatus status);  // "start", "complete", "fail"

class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  virtual void initialize() = 0;  // once, with the service's own configuration
  virtual void progression(ProgressionStatus status, const std::string& name) = 0;
  virtual void progression(ProgressionStatus status, const std::string& name, const std::string& subName) = 0;
  virtual void design(const std::string& name, float value) = 0;
};

}  // namespace engine
