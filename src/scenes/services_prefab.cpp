/*
 * Creates the ad and analytics objects that outlive the splash scene. The ad manager receives its
 * unit ids and then its cover panel, a black sheet on a canvas parented to the manager's object,
 * so that it lives as long as the manager does.
 */
#include "scenes/services_prefab.h"

#include "platform/ui/ad_overlay.h"
#include "platform/ui/canvas.h"
#include "scenes/prefabs/ui_builder.h"
#include "services/analytics_connection.h"
#include "services/analytics_mediator.h"
#include "services/mediation_manager.h"
#include "services/mediation_network_manager.h"

void buildServices(engine::World& world, const AdUnitIds& ids) {
  engine::GameObject& ads = world.create("MediationManager");
  ads.addComponent<MediationNetworkManager>();
  MediationManager& manager = ads.addComponent<MediationManager>();
  manager.useUnitIds(ids);
  // The cover lies over every canvas of the game and under the ad's card, so it takes every press.
  engine::GameObject& coverCanvas = makeCanvas(world, "AppOpenCanvas", &ads);
  coverCanvas.getComponent<engine::Canvas>()->sortOrder = engine::AdOverlay::kSortOrder - 1;
  engine::GameObject& cover = makePanel(world, coverCanvas, "AppOpenPanel", engine::kBlack);
  // Hidden from the start; the manager shows it just before an app-open ad and hides it again.
  cover.setActive(false);
  manager.appOpenPanel = &cover;

  world.create("AnalyticsMediator").addComponent<AnalyticsMediator>();
  world.create("AnalyticsConnection").addComponent<AnalyticsConnection>();
}
