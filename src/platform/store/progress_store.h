#pragma once
// The program's progress store: this platform's lasting form (a SQLite file in
// the data folder natively, the page's local storage in the browser), or a
// store in memory only when that cannot be used at all (logged).

#include <filesystem>
#include <memory>

#include "platform/core/log.h"
#include "platform/store/store.h"

namespace engine {

std::unique_ptr<Store> openProgressStore(const std::filesystem::path& dataDir, Log& log);

}  // namespace engine
