#pragma once
// The page's local storage (browser only): named texts that outlive the page.
// Both calls fail softly where the browser refuses storage (a private window).

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readLocalStorage(const std::string& key);       // none when absent or refused
bool writeLocalStorage(const std::string& key, const std::string& value);  // one setItem; false when refused

}  // namespace engine
