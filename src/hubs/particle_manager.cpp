/*
 * Reports both effect templates to the reference visitor that is passed in.
 */
#include "hubs/particle_manager.h"

void ParticleManager::visitRefs(engine::RefVisitor& visit) {
  visit(giftParticle);
  visit(cashParticle);
}
