#pragma once
// Whether this is the sanitizer build's test program, whose game runs are about
// ten times slower: runs that test what reaches the files, not memory, leave
// that build to the plain one.

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
