/*
 * Sends a broken contract to one process-wide handler, or to a default that prints and aborts when
 * none is installed.
 */
#include "platform/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

[[noreturn]] void printAndAbort(std::string_view message, const char* file, int line) {
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "engine contract broken: %.*s (%s:%d)\n", static_cast<int>(message.size()), message.data(), file,
               line);
  std::fflush(stderr);
  std::abort();
}

ContractHandler installed = nullptr;  // null: printAndAbort

}  // namespace

ContractHandler setContractHandler(ContractHandler handler) {
  const ContractHandler before = installed;
  installed = handler;
  return before;
}

void contractBroken(std::string_view message, const char* file, int line) {
  if (!installed) printAndAbort(message, file, line);
  installed(message, file, line);
}

void contractFatal(std::string_view message, const char* file, int line) {
  contractBroken(message, file, line);
  // Reached only when an installed handler returns; it keeps the [[noreturn]] promise.
  std::abort();
}

}  // namespace engine
