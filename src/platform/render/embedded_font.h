#pragma once
// The label font (a bold sans-serif TrueType file), compiled into the program
// at build time so drawing text needs no files.

#include <span>

namespace engine {

std::span<const unsigned char> embeddedFont();  // the whole TrueType file

}  // namespace engine
