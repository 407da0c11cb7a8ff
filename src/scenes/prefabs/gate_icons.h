#pragma once
// The pictures over the gates that say what they give without their label:
// a bullet for damage, cross hairs for range, a row of bullets for fire rate;
// a coin, a gift box, an arrow through, a fan of bullets or a flame for the
// bonus gates. Built from primitive shapes, one world unit across.

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "track/bonus_gate_type.h"

// Every stat gate icon under one holder, in Gate_Type order, all switched off:
// the gate shows the one of its kind.
engine::GameObject& buildStatIcons(engine::World& world, engine::GameObject& gate, engine::Vec3 at, float unit);
// The icon of one bonus gate's type.
engine::GameObject& buildBonusIcon(engine::World& world, engine::GameObject& gate, engine::Vec3 at, BonusGateType type);
