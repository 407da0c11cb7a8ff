#pragma once
// The time a broken progress value is set aside, in the name it gets:
// "20261223-214500" (UTC, to the second).

#include <string>

namespace engine {

std::string utcStamp();  // now

}  // namespace engine
