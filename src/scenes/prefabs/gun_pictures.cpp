/*
 * Keeps the guns' flat drawings in one shared table and turns an entry into screen widgets. The
 * gun number picks the entry, a clear frame is hung under the parent, and each piece becomes an
 * image child of that frame, scaled from box units to reference pixels.
 */
#include "scenes/prefabs/gun_pictures.h"

#include <string>

#include "platform/ui/image.h"
#include "scenes/prefabs/ui_builder.h"

// A gold-gripped pistol, a compact pistol with an orange mark, a revolver with a
// wooden grip, a long revolver with a red grip.
const std::vector<GunPicture>& gunPictures() {
  // Built on the first call and kept until the program ends, so references into it stay valid.
  static const std::vector<GunPicture> pictures = {
      {{0.95f, 0.72f, 0.2f, 1.0f},
       {{{0.03f, 0.17f}, {0.52f, 0.14f}, 0, false},
        {{-0.15f, 0.0f}, {0.15f, 0.27f}, -15, true},
        {{-0.02f, 0.06f}, {0.1f, 0.04f}, 0, false}}},
      {{1.0f, 0.5f, 0.1f, 1.0f},
       {{{0.02f, 0.17f}, {0.42f, 0.13f}, 0, false},
        {{-0.12f, 0.02f}, {0.13f, 0.25f}, -10, false},
        {{0.08f, 0.1f}, {0.2f, 0.035f}, 0, true},
        {{0.19f, 0.25f}, {0.04f, 0.04f}, 0, true}}},
      {{0.62f, 0.36f, 0.18f, 1.0f},
       {{{-0.06f, 0.17f}, {0.2f, 0.15f}, 0, false},
        {{0.2f, 0.2f}, {0.34f, 0.07f}, 0, false},
        {{-0.03f, 0.15f}, {0.14f, 0.14f}, 45, false},
        {{-0.2f, 0.01f}, {0.12f, 0.24f}, -25, true}}},
      {{0.85f, 0.16f, 0.16f, 1.0f},
       {{{-0.08f, 0.17f}, {0.22f, 0.18f}, 0, false},
        {{0.2f, 0.21f}, {0.42f, 0.09f}, 0, false},
        {{-0.05f, 0.15f}, {0.17f, 0.17f}, 45, false},
        {{0.36f, 0.21f}, {0.06f, 0.13f}, 0, true},
        {{-0.23f, 0.0f}, {0.13f, 0.26f}, -25, true}}},
  };
  return pictures;
}

engine::GameObject& makeGunPictureWidget(engine::World& world, engine::GameObject& parent, int number,
                                         engine::Vec2 anchor, engine::Vec2 offset, float pixelsPerUnit,
                                         engine::Color outline, GunPictureRim rim) {
  // Gun numbers start at 1 and the index is not range-checked: callers must pass 1 to 4.
  const GunPicture& gun = gunPictures()[static_cast<std::size_t>(number - 1)];
  engine::Image& frame =
      makeImage(world, parent, "GunPicture " + std::to_string(number), {anchor, offset, {10, 10}}, engine::kClear);
  frame.raycastTarget = false;
  auto piecesOf = [&](const char* name, float grow, bool asRim) {
    for (const GunPicturePiece& piece : gun.pieces) {
      // At 250 pixels per unit, gun 1's first piece at (0.03, 0.17) lands at (-5, 5) from the
      // frame's middle and measures 130 by 35; a 3-pixel rim, added on both sides, makes it 136 by
      // 41.
      const engine::Vec2 at = (piece.at - kGunPictureCentre) * pixelsPerUnit;
      const engine::Color color = asRim ? rim.color : piece.accent ? gun.accent : outline;
      makeImage(world, frame.gameObject(), name, {{0.5f, 0.5f}, at, piece.size * pixelsPerUnit + 2.0f * grow}, color)
          .raycastTarget = false;
    }
  };
  // The rim needs its own pass before the pieces: drawn piece by piece, a later rim would cut
  // across an earlier piece.
  if (rim.pixels > 0.0f) piecesOf("Rim", rim.pixels, true);
  piecesOf("Piece", 0.0f, false);
  return frame.gameObject();
}
