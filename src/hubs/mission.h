#pragma once
// Mission completion through the registry's hub; nothing happens while the
// scene has no registry or hub. A mission completes once: whatever the rig meets
// after that, in the same physics step or later, finds it complete.

bool completeMission();    // true when this call completed it; false, raising nothing, when it was complete already
bool missionIsComplete();  // the hub has raised completion
