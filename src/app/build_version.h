#pragma once
// The program's version and the commit it was built from, written into each
// build by cmake/build_version.cmake.

namespace engine {

const char* buildVersion();  // "1.0.0", the project's version in CMakeLists.txt
const char* buildCommit();   // "3f2a9c1b4d5e"; "-dirty" added for uncommitted changes; "unknown" outside git

}  // namespace engine
