/*
 * Publishes the registry on creation, so static callers reach the newest one.
 */
#include "hubs/reference_manager.h"

void ReferenceManager::onCreate() { instance = this; }
