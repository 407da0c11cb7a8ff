/*
 * Sets the shared bullet count per added gun when a layout starts.
 */
#include "hubs/level.h"

void Level::start() { AddGunOnBullet = 6; }

void Level::visitRefs(engine::RefVisitor& visit) {
  visit(spawnPosition);
  visit(lastPoint);
}
