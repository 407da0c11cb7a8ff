/*
 * Creates the long-lived ad and analytics objects in the world, handing the ad manager its unit
 * ids and its cover panel.
 */
#include "scenes/services_prefab.h"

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
  // A child of the manager's object, which the manager asks to keep across loads.
  engine::GameObject& cover =
      makePanel(world, makeCanvas(world, "AppOpenCanvas", &ads), "AppOpenPanel", engine::kBlack);
  // Hidden until the manager raises it ahead of an app-open ad.
  cover.setActive(false);
  manager.appOpenPanel = &cover;

  world.create("AnalyticsMediator").addComponent<AnalyticsMediator>();
  world.create("FirebaseConnection").addComponent<AnalyticsConnection>();
}
