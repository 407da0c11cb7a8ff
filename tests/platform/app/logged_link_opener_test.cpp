#include "platform/app/logged_link_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/app/engine.h"

namespace engine {
namespace {

TEST(LoggedLinkOpener, TheProgramProvidesOneThatOnlyLogsTheAddressAsGiven) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("trackfire-link-opener-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    Options options;
    options.dataDir = dir;
    options.seed = 1;
    Engine engine(options);
    LinkOpener& links = engine.world.service<LinkOpener>();
    links.open("https://trackfire.example/a b;$(touch x)");
    EXPECT_TRUE(engine.log.contains("Open link: https://trackfire.example/a b;$(touch x)"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
