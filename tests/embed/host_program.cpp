// A host's program on the embedded engine: it links the engine's library, is compiled with
// its sanitizers when the host asked for them, and succeeds when the engine's log keeps a line.
#include "platform/core/log.h"

#if defined(EXPECT_SANITIZERS) && !defined(__SANITIZE_ADDRESS__)
#error "the engine's sanitizers do not reach the host's code"
#endif

int main() {
  engine::Log log;
  log.info("embedded");
  return log.contains("embedded") ? 0 : 1;
}
