#pragma once
// Layout kinds of the gates the guns shoot to charge them:
//   {"kind": "Gate", "position": [0, 0, 20], "Gate_Type": "Damage", "Total_Count": 3, "Multiplier": 1}
//   {"kind": "GateSpawner", "position": [0, 0, 40], "Multiplier": 1, "markers": [[-1.5, 0, 0], [1.5, 0, 0]]}
//   {"kind": "BulletGateSpawner", "position": [0, 0, 60], "markers": [[0, 0, 0]]}
//   {"kind": "BonusGate", "position": [1.5, 0, 30], "Bonus_Type": "Cash", "Total_Count": 100, "Multiplier": 10}
//   {"kind": "AddGunGate", "position": [-1.5, 0, 50], "Total_Count": 0}
// Gate_Type is Damage, Range or FireRate; bonusType is Cash, GiftBox,
// Penetration, Split or Fire. Spawner markers are relative to the spawner; a
// GateSpawner draws each gate's kind and count, a BulletGateSpawner places
// add-gun gates.

#include "scenes/prefabs/level_kinds.h"

LevelKind gateKind();
LevelKind gateSpawnerKind();
LevelKind bulletGateSpawnerKind();
LevelKind bonusGateKind();
LevelKind addGunGateKind();
