// Compiled with the game's usage requirements: the game's default content folder is the
// embedded project's own data/, never the host project's.
#include <string_view>

static_assert(std::string_view(TRACKFIRE_DATA_DIR) == std::string_view(EMBEDDED_DATA_DIR),
              "the game's content folder is not the embedded project's data/");
