#pragma once
// Checked contracts of the engine: ENGINE_ASSERT(condition, "what to do instead").
//
// Rules
//  - The message states the fix, not only the fault: "loadSceneNow() called during a
//    frame; call loadScene(), which loads at the end of the frame".
//  - Checks are on where TRACKFIRE_ASSERTS is defined (Debug and sanitizer builds) and
//    compile to nothing elsewhere, so the code after a check must still leave the program
//    running when it is off (refuse the call and return).
//  - ENGINE_CHECK is always on, for contracts whose breach would crash anyway; after
//    its handler the program aborts, whatever the handler did.
//  - A failed check calls the contract handler. The default one writes one line,
//    "engine contract broken: <message> (<file>:<line>)", to stderr and aborts. A test
//    may put its own, to read the message instead of dying: when a handler returns from
//    an ENGINE_ASSERT, the call that broke the contract is refused and the program runs on.

#include <cstddef>
#include <string_view>

namespace engine {

using ContractHandler = void (*)(std::string_view message, const char* file, int line);

ContractHandler setContractHandler(ContractHandler handler);                // returns the one before; null: the default
void contractBroken(std::string_view message, const char* file, int line);  // calls the handler
[[noreturn]] void contractFatal(std::string_view message, const char* file, int line);  // the handler, then abort

// The name of T as the compiler spells it ("engine::Tweens"), for messages.
template <class T>
constexpr std::string_view typeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "...[with T = engine::Tweens; ...]"
  constexpr std::size_t from = signature.find("T = ") + 4;
  return signature.substr(from, signature.find_first_of(";]", from) - from);
}

#if defined(TRACKFIRE_ASSERTS)
inline constexpr bool kAssertsOn = true;
#else
inline constexpr bool kAssertsOn = false;
#endif

}  // namespace engine

#define ENGINE_CHECK(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::contractFatal(message, __FILE__, __LINE__))

#if defined(TRACKFIRE_ASSERTS)
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::contractBroken(message, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#endif
