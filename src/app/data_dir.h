#pragma once
// The data folder: created when missing, with a clear reason when it cannot be.

#include <filesystem>
#include <string>

namespace engine {

// Creates the folder and its parents; the empty string when it exists now, else the reason.
std::string createDataDir(const std::filesystem::path& dir);

}  // namespace engine
