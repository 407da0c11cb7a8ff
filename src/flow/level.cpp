/*
 * Sets AddGunOnBullet at start and hands both position references to the visitor.
 */
#include "flow/level.h"

void Level::start() { AddGunOnBullet = 6; }

void Level::visitRefs(engine::RefVisitor& visit) {
  visit(SpwanPosition);
  visit(LastPoint);
}
