#pragma once
// How a speed zone moves the rig; both values behave alike.

enum class MovementType { Forward = 0, Backward = 1 };
