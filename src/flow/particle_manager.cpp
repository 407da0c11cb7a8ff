/*
 * Reports the component's two particle references to the engine's reference visitor.
 */
#include "flow/particle_manager.h"

void ParticleManager::visitRefs(engine::RefVisitor& visit) {
  visit(gift_Particle);
  visit(Cash_Particle);
}
