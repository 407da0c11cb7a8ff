/*
 * Builds the menu's merge board as a tree of world objects and returns references to the parts its
 * caller works with. One cell builder serves both the ordinary cells and the two upgrade cells,
 * which then get a title, a range label and starting limits on top. Each cell comes with its box
 * already in it, the box picture and the gun pictures switched off at first. GridManager ties the
 * board together: it receives the layer masks, the sprite names, the sounds, the sparkle and the
 * ordinary cells in index order.
 */
#include "scenes/prefabs/merge_grid.h"

#include <string>
#include <vector>

#include "menu/damage_fire_rate_grid.h"
#include "menu/hand_hint.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "scenes/prefabs/gun_pictures.h"

namespace {

// Smaller than kCellPitch, so neighbouring cells leave a gap of 1.25 - 1.1 = 0.15.
constexpr float kCellSize = 1.1f;
constexpr float kBoxSize = 0.85f;
constexpr float kUpgradeSpread = 0.85f;  // the upgrade cells' distance from the middle: RANGE clear of GUNS
constexpr float kUpgradeRise = 1.8f;     // and above the grid's top row, leaving room for the hint
constexpr engine::Vec4 kCellColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr engine::Vec4 kUpgradeColor{1.0f, 0.85f, 0.3f, 0.5f};

// Returns the renderer so a caller can still change it: buildCell switches the box's off,
// buildHandHint replaces the square size.
engine::SpriteRenderer& addPicture(engine::GameObject& object, float size, engine::Vec4 color) {
  auto& picture = object.addComponent<engine::SpriteRenderer>();
  picture.size = engine::Vec2(size);
  picture.color = color;
  return picture;
}

// A cell and its box overlap, so it is the layer that lets a masked query pick one or the other.
void addCollider(engine::GameObject& object, int layer, float size) {
  object.setLayer(layer);
  auto& collider = object.addComponent<engine::BoxCollider2D>();
  collider.size = engine::Vec2(size);
  collider.isTrigger = true;
}

// The position is local to `parent`. Labels sit at z -0.01, beyond the gun pieces' -0.004 and
// -0.006 on the same side, so they do not share a plane with them.
engine::WorldText& addLabel(engine::World& world, engine::GameObject& parent, std::string name, engine::Vec3 position,
                            float size) {
  engine::GameObject& object = world.create(std::move(name), &parent);
  object.setLocalPosition(position);
  auto& label = object.addComponent<engine::WorldText>();
  label.size = size;
  label.facesCamera = false;
  label.partOfUi = true;  // the menu's titles and numbers are its UI, drawn beside its controls
  return label;
}

constexpr engine::Vec4 kGunDark{0.05f, 0.05f, 0.09f, 1.0f};  // a gun picture's outline on a bright box

// One hidden picture per gun on the box; the cell shows the one of its box's level.
void addGunPictures(engine::World& world, engine::GameObject& box, CellData& cell) {
  // Names count from 1 but the list counts from 0: "Gun 1" is cell.gunPictures[0]. The order is
  // that of gunPictures().
  int number = 1;
  for (const GunPicture& gun : gunPictures()) {
    engine::GameObject& picture = world.create("Gun " + std::to_string(number++), &box);
    for (const GunPicturePiece& piece : gun.pieces) {
      engine::GameObject& part = world.create("Piece", &picture);
      // Accent pieces lie 0.002 further out than the dark ones, so overlapping pieces do not fight
      // for one depth.
      part.setLocalPosition({piece.at.x, piece.at.y, piece.accent ? -0.006f : -0.004f});
      part.setLocalEulerAngles({0.0f, 0.0f, piece.turn});
      engine::SpriteRenderer& quad = part.addComponent<engine::SpriteRenderer>();
      quad.size = piece.size;
      quad.color = piece.accent ? gun.accent : kGunDark;
    }
    // The pieces are children of this one object, so a single switch shows or hides the whole gun.
    picture.setActive(false);
    cell.gunPictures.emplace_back(picture);
  }
}

// Used for upgrade cells too, so they hold a box with the same parts as an ordinary cell. `index`
// becomes both the object's name and the cell's own index, which keeps the two in step.
CellData& buildCell(engine::World& world, engine::GameObject& grid, int index, engine::Vec3 position,
                    engine::Vec4 background) {
  engine::GameObject& cell = world.create("Cell " + std::to_string(index), &grid);
  cell.setLocalPosition(position);
  addPicture(cell, kCellSize, background);
  addCollider(cell, kCellLayer, kCellSize);
  CellData& data = cell.addComponent<CellData>();
  data.setMyIndex(index);
  engine::GameObject& box = world.create("Box", &cell);
  // Only the renderer is disabled. The box object stays active, and with it the collider and the
  // children added below.
  addPicture(box, kBoxSize, engine::Vec4(1.0f)).setEnabled(false);
  addCollider(box, kItemLayer, kBoxSize);
  addLabel(world, box, "Level", engine::Vec3(0.0f, -0.2f, -0.01f), 0.34f);
  addGunPictures(world, box, data);
  return data;
}

CellData& buildUpgradeCell(engine::World& world, engine::GameObject& grid, int index, engine::Vec3 position,
                           const char* name) {
  CellData& cell = buildCell(world, grid, index, position, kUpgradeColor);
  addLabel(world, cell.gameObject(), "Name", engine::Vec3(0.0f, 0.68f, -0.01f), 0.2f).text = name;
  DamageFireRateGrid& label = cell.gameObject().addComponent<DamageFireRateGrid>();
  label.damageFireRateImageEmpty = "Upgrade Cell Empty";
  label.damageFireRateImageColored = "Upgrade Cell Filled";
  label.cellData = cell;
  // Must be assigned before the starting text is written through it below.
  label.damageFireRateText = addLabel(world, cell.gameObject(), "Label", engine::Vec3(0.0f, -0.7f, -0.01f), 0.25f);
  // Gun 1's range until a refresh for the stored gun: guns without a row of their own keep it.
  cell.minValue = 1;
  // The limits and the text below state the same range, 1 to 8, and have to be changed together.
  cell.maxValue = 8;
  label.damageFireRateText->text = "Lvl.1~8";
  return cell;
}

engine::SoundSource& addSound(engine::World& world, engine::GameObject& grid, std::string name, std::string clip) {
  auto& sound = world.create(std::move(name), &grid).addComponent<engine::SoundSource>();
  sound.clip = std::move(clip);
  sound.length = 0.3f;
  return sound;
}

// A pointing hand, its fingertip at the object's origin: the finger up, the
// palm and the thumb below it, each piece on a dark outline.
void buildHandHint(engine::World& world, engine::GameObject& grid) {
  struct Piece {
    engine::Vec2 at, size;
    float turn;
  };
  // The finger is 0.34 tall and centred at y -0.17, so its top edge falls on y 0, the origin that
  // marks the spot pointed at.
  constexpr Piece kPieces[] = {{{0.0f, -0.17f}, {0.13f, 0.34f}, 0.0f},
                               {{0.05f, -0.42f}, {0.34f, 0.3f}, 0.0f},
                               {{-0.14f, -0.36f}, {0.1f, 0.22f}, 30.0f}};
  constexpr engine::Vec4 kSkin{1.0f, 0.85f, 0.7f, 1.0f};
  constexpr engine::Vec4 kOutline{0.2f, 0.12f, 0.08f, 1.0f};
  constexpr float kOutlineWidth = 0.05f;
  HandHint& hint = world.create("HandHint", &grid).addComponent<HandHint>();
  engine::GameObject& hand = world.create("Hand", &hint.gameObject());
  // All outlines go on one plane and all skin pieces on another in front of it, so the outline of
  // one piece cannot cut across the skin of its neighbour.
  for (const bool outline : {true, false})
    for (const Piece& piece : kPieces) {
      engine::GameObject& part = world.create(outline ? "Outline" : "Skin", &hand);
      part.setLocalPosition({piece.at.x, piece.at.y, outline ? 0.0f : -0.004f});
      part.setLocalEulerAngles({0.0f, 0.0f, piece.turn});
      // The 1.0 is a placeholder, replaced at once by the piece's own size. An outline is 0.05
      // larger each way: the finger's 0.13 by 0.34 becomes 0.18 by 0.39, a rim of 0.025 on each
      // side.
      addPicture(part, 1.0f, outline ? kOutline : kSkin).size = piece.size + (outline ? kOutlineWidth : 0.0f);
    }
  // Only the child is hidden; the object that carries HandHint stays active.
  hand.setActive(false);
  hint.hand = hand;
}

}  // namespace

MergeGrid buildMergeGrid(engine::World& world, engine::GameObject* parent, engine::Vec3 top) {
  engine::GameObject& object = world.create("MergeGrid", parent);
  object.setLocalPosition(top);
  GridManager& grid = object.addComponent<GridManager>();
  // These are bit masks, not layer numbers: layer 8 becomes 256 and layer 9 becomes 512.
  grid.cellLayer = 1 << kCellLayer;
  grid.itemLayer = 1 << kItemLayer;
  // Level n is stored at sprites[n - 1], because the list starts with level 1.
  for (int level = 1; level <= kBoxLevels; ++level) grid.sprites.push_back("Box Level " + std::to_string(level));
  grid.mergeSound = addSound(world, object, "MergeSound", "merge");
  grid.levelSound = addSound(world, object, "LevelSound", "level");
  grid.dropSound = addSound(world, object, "DropSound", "drop");
  engine::ParticleEffect& sparkle = world.create("MergeSparkle", &object).addComponent<engine::ParticleEffect>();
  sparkle.duration = 0.45f;
  sparkle.playOnEnable = false;
  grid.mergeSparkle = &sparkle;

  std::vector<CellData*> cells;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // Subtracting 1 centres three columns on x 0, so that offset depends on kGridColumns being
      // 3. Rows go downwards from `top`: row 1, column 2 lands at (1.25, -1.25).
      const engine::Vec3 at{(static_cast<float>(column) - 1.0f) * kCellPitch, -static_cast<float>(row) * kCellPitch,
                            0.0f};
      // Row by row, the index equals the place in both lists: row 1, column 2 gives 1 * 3 + 2 = 5.
      cells.push_back(&buildCell(world, object, row * kGridColumns + column, at, kCellColor));
      grid.cells.emplace_back(*cells.back());
    }
  }
  // The upgrade cells are left out of `cells` and grid.cells, so a loop over either list meets the
  // ordinary cells alone.
  CellData& damageFireRate = buildUpgradeCell(world, object, CellData::kDamageFireRateIndex,
                                              {-kUpgradeSpread, kUpgradeRise, 0.0f}, "DAMAGE / FIRE RATE");
  CellData& range =
      buildUpgradeCell(world, object, CellData::kRangeIndex, {kUpgradeSpread, kUpgradeRise, 0.0f}, "RANGE");
  buildHandHint(world, object);
  // The result refers to components on objects made in `world`; only the list of pointers is its
  // own.
  return {grid, std::move(cells), damageFireRate, range};
}
