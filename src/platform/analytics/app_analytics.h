#pragma once
// The app-analytics service: named events with optional text parameters, a
// collection switch, and an asynchronous check that its dependencies are there.
//
// Rules
//  - Every operation is safe from any thread.
//  - The check's continuation may run on a worker thread; it must touch
//    nothing but the log and this service.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, Missing, Disabled, Failed };

const char* dependencyStatusName(DependencyStatus status);  // "Available", "Missing"...

using EventParameters = std::vector<std::pair<std::string, std::string>>;  // name, text value

class AppAnalytics {
 public:
  using CheckDone = std::function<void(DependencyStatus)>;

  virtual ~AppAnalytics() = default;

  virtual void checkDependencies(CheckDone done) = 0;  // done runs later, maybe on a worker
  virtual const std::string& defaultApp() const = 0;   // name of the default app instance
  virtual void setCollectionEnabled(bool on) = 0;
  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual std::string loginEventName() const = 0;  // the predefined login event
};

}  // namespace engine
