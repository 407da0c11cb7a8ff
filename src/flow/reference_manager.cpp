/*
 * Makes the most recently created registry the shared Instance.
 */
#include "flow/reference_manager.h"

void ReferenceManager::onCreate() { Instance = this; }
