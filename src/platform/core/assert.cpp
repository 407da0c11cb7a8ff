/*
 * Reports a broken contract on stderr and ends the process.
 */
#include "platform/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void contractBroken(std::string_view message, const char* file, int line) {
  // The precision passes the length, because a string_view need not end in a null.
  std::fprintf(stderr, "engine contract broken: %.*s (%s:%d)\n", static_cast<int>(message.size()), message.data(), file,
               line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
