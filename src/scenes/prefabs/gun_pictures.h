#pragma once
// The four guns drawn flat, for the merge grid's boxes and the new-gun panel:
// a few rectangles each, told apart by shape and by the colour of one part.
// Units are those of a grid box about 0.85 across; the picture sits in its
// upper part, above the level number.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/ui/color.h"

struct GunPicturePiece {
  engine::Vec2 at, size;
  float turn;   // degrees about the view
  bool accent;  // in the gun's own colour, else in the outline's
};

struct GunPicture {
  engine::Vec4 accent;
  std::vector<GunPicturePiece> pieces;
};

inline constexpr engine::Vec2 kGunPictureCentre{0.05f, 0.15f};  // the middle of every picture

const std::vector<GunPicture>& gunPictures();  // in gun order

// A rim drawn round every piece, under all of them, so a large picture reads as
// one solid gun; none by default.
struct GunPictureRim {
  engine::Color color = engine::kClear;
  float pixels = 0.0f;  // reference pixels on each side
};

// Gun `number`'s picture as screen widgets: an empty widget at `offset` from the
// parent's `anchor`, its pieces `pixelsPerUnit` reference pixels to a box unit,
// the outline in `outline`.
engine::GameObject& makeGunPictureWidget(engine::World& world, engine::GameObject& parent, int number,
                                         engine::Vec2 anchor, engine::Vec2 offset, float pixelsPerUnit,
                                         engine::Color outline, GunPictureRim rim = {});
