// The content loader under libFuzzer: every input is read by one of the loader's
// readers, chosen by its first byte (L a layout with its playability check, G the
// gun stat table, B the gift-box table, T the tuning; any other byte by its value),
// the rest being the file's text. Every input is either read or refused with a
// ContentError; a crash, a sanitizer report or any other exception is a fault.
// A layout that passes is then built, object by object, as scene 2 builds it:
// the builds trust what the checks accepted, and the fuzzer holds them to it.
// Built by the fuzz preset; scripts/fuzz-content SECONDS runs it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/gift_boxes_file.h"
#include "platform/content/content_node.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "rig/gun_stats_file.h"
#include "scenes/prefabs/layout_playability.h"
#include "scenes/prefabs/level_kinds.h"
#include "scenes/prefabs/level_layout.h"
#include "services/tuning.h"

namespace {

void build(const LevelLayout& layout) {
  engine::Log log;
  engine::Random random(1);
  engine::World world(log, random);
  engine::GameObject& root = world.createTemplate("fuzzed");
  for (const PlacedObject& placed : layout.objects) findLevelKind(placed.kind)->build(world, root, placed);
}

void read(char reader, const engine::ContentNode& file) {
  switch (reader) {
    case 'L': {
      const LevelLayout layout = readLevelLayout(file);
      checkPlayable(file, layout);
      build(layout);
      break;
    }
    case 'G':
      readGunStats(file);
      break;
    case 'B':
      readGiftBoxes(file);
      break;
    case 'T':
      readTuning(file);
      break;
    default:
      read("LGBT"[static_cast<unsigned char>(reader) % 4], file);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    read(static_cast<char>(data[0]), engine::ContentNode::parse(text, "fuzzed.json"));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
