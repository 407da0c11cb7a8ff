/*
 * Sends an address holding a space and shell characters through the world's LinkOpener service and
 * expects the log to carry it unchanged.
 */
#include "platform/app/logged_link_opener.h"

#include <gtest/gtest.h>

#include "app/engine_fixture.h"

namespace engine {
namespace {

using LoggedLinkOpener = EngineFixture;

TEST_F(LoggedLinkOpener, TheProgramProvidesOneThatOnlyLogsTheAddressAsGiven) {
  LinkOpener& links = engine.world.service<LinkOpener>();
  links.open("https://trackfire.example/a b;$(touch x)");
  EXPECT_TRUE(engine.log.contains("Open link: https://trackfire.example/a b;$(touch x)"));
}

}  // namespace
}  // namespace engine
