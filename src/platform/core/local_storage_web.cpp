#include "platform/core/local_storage.h"

#include <cstdlib>
#include <memory>

#include <emscripten.h>

namespace engine {

namespace {

// Returns a copy on the C heap that the caller frees, or 0.
// The bodies are JavaScript, where the formatter would split === apart.
// clang-format off
EM_JS(char*, getItem, (const char* key), {
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, setItem, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

std::optional<std::string> readLocalStorage(const std::string& key) {
  const std::unique_ptr<char, decltype(&std::free)> value(getItem(key.c_str()), &std::free);
  if (!value) return std::nullopt;
  return std::string(value.get());
}

bool writeLocalStorage(const std::string& key, const std::string& value) {
  return setItem(key.c_str(), value.c_str()) != 0;
}

}  // namespace engine
