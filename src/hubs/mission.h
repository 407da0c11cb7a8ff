#pragma once
// Raising mission completion through the registry's hub; nothing happens while
// the scene has no registry or hub.

void completeMission();
