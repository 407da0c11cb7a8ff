/*
 * Starts the ad network on the first enable and logs what each adapter reports.
 */
#include "services/mediation_network_manager.h"

#include "platform/ads/ad_network.h"
#include "platform/core/world.h"

void MediationNetworkManager::onEnable() {
  if (started_) return;
  started_ = true;
  engine::AdNetwork* network = world().findService<engine::AdNetwork>();
  if (!network) return;
  engine::Log& log = world().log();
  // The callback holds the world's log, not this object, so a report that comes late does not
  // touch the manager.
  network->initialize([&log](const engine::AdNetwork::AdapterStates& adapters) {
    for (const auto& [name, state] : adapters) {
      if (state == engine::AdapterState::NotReady)
        log.debug("Adapter: " + name + " not ready.");
      else
        log.debug("Adapter: " + name + " is initialized.");
    }
  });
}
