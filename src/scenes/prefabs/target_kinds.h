#pragma once
// Layout kinds of the counter targets and obstacles:
//   {"kind": "Wall", "position": [0, 0, 30], "Total_Count": 10}
//   {"kind": "Gift", "position": [1.5, 0, 40], "Total_Count": 5}
//   {"kind": "TNT", "position": [0, 0, 50], "Total_Count": 3, "detectionRadius": 5}
//   {"kind": "Tower", "position": [0, 0, 110], "Total_Count": 20}
//   {"kind": "Zombie", "position": [-1.5, 0, 60], "Total_Count": 3}
//   {"kind": "Bambo", "position": [1.5, 0, 70]}
//   {"kind": "Tree", "position": [-3, 0, 80]}
// detectionRadius is optional (5). A wall hides a cash pickup that drops out
// when the wall is shot down or blown up.

#include "scenes/prefabs/level_kinds.h"

LevelKind wallKind();
LevelKind giftKind();
LevelKind tntKind();
LevelKind towerKind();
LevelKind zombieKind();
LevelKind bambooKind();
LevelKind treeKind();
