/*
 * Boils a draw list and its frame context down to one 64-bit number and compares it with that of
 * the last frame accepted for drawing. `of` keeps no state: it feeds a fresh Hasher in a fixed
 * order, from window and view through meshes, labels, trails and bursts to widgets. `changed`
 * remembers the result, so asking twice about the same new frame answers true, then false.
 * Whatever the renderer newly reads must be fed in here too, or a change in it alone leaves the
 * old picture standing.
 */
#include "platform/render/frame_fingerprint.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

// A 64-bit hash fed field by field (never whole structs: their padding is not
// part of the picture), mixed well enough that two different frames agree by
// chance about once in 2^64.
class Hasher {
 public:
  // Both factors are odd, so for a given word different states stay different: once two frames
  // diverge, equal words fed afterwards cannot bring them together again. The rotation brings high
  // bits down, which multiplication alone cannot.
  void add(std::uint64_t word) {
    h_ ^= word * 0x9E3779B97F4A7C15ull;
    h_ = std::rotl(h_, 29) * 0xBF58476D1CE4E5B9ull;
  }
  // Floats count by bit pattern, so 0.0 and -0.0 differ; that costs no more than a needless
  // redraw.
  void add(float value) { add(std::uint64_t{bitsOf<std::uint32_t>(value)}); }
  void add(double value) { add(bitsOf<std::uint64_t>(value)); }
  void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void add(bool value) { add(std::uint64_t{value ? 1u : 0u}); }
  void add(const void* pointer) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
  void add(Vec2 v) { add(v.x), add(v.y); }
  void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(Vec4 v) { add(v.x), add(v.y), add(v.z), add(v.w); }
  void add(const Mat4& m) {
    for (int column = 0; column < 4; ++column) add(m[column]);
  }
  void add(const Rect& r) { add(r.min), add(r.max); }
  void add(std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" differs from
    // "a", "bc". Ten bytes feed the length, a word of eight and a word of two.
    add(static_cast<std::uint64_t>(text.size()));
    std::uint64_t word = 0;
    int bytes = 0;
    for (const char c : text) {
      word = (word << 8) | static_cast<unsigned char>(c);
      if (++bytes == 8) add(word), word = 0, bytes = 0;
    }
    if (bytes > 0) add(word);
  }
  std::uint64_t value() const { return h_ ^ (h_ >> 31); }

 private:
  template <class Bits, class Value>
  static Bits bitsOf(Value value) {
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }

  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

void addMeshes(Hasher& h, const std::vector<MeshDraw>& draws) {
  h.add(static_cast<std::uint64_t>(draws.size()));
  for (const MeshDraw& d : draws) {
    h.add(static_cast<int>(d.mesh));
    h.add(d.model);
    h.add(d.color);
    h.add(d.lit);
  }
}

void addLabels(Hasher& h, const std::vector<LabelDraw>& labels) {
  h.add(static_cast<std::uint64_t>(labels.size()));
  for (const LabelDraw& l : labels) {
    // The size fed above still counts it, so a faded label that joins or leaves the list changes
    // the fingerprint.
    if (l.fade <= 0.0f) continue;  // left out: nothing of it is drawn
    const WorldText& t = *l.text;
    h.add(std::string_view(t.text));
    h.add(t.size), h.add(t.color), h.add(t.outline), h.add(static_cast<int>(t.horizontalAlign));
    h.add(l.model), h.add(l.fade), h.add(l.place);
  }
}

void addWidgets(Hasher& h, const std::vector<UiDraw>& widgets) {
  h.add(static_cast<std::uint64_t>(widgets.size()));
  for (const UiDraw& w : widgets) {
    h.add(w.rect), h.add(w.area), h.add(w.zoom), h.add(w.turn);
    h.add(w.button), h.add(w.pressed);
    if (const Image* image = w.image) {
      h.add(w.imageColor);
      h.add(std::string_view(image->sprite));
      h.add(static_cast<int>(image->fillMethod)), h.add(image->fillAmount()), h.add(image->fillFromEnd);
    }
    if (const Text* text = w.text) {
      h.add(w.textColor);
      h.add(std::string_view(text->text));
      h.add(text->fontSize), h.add(text->bold);
      h.add(static_cast<int>(text->horizontalAlign)), h.add(static_cast<int>(text->verticalAlign));
    }
  }
}

}  // namespace

std::uint64_t FrameFingerprint::of(const DrawList& list, const FrameContext& frame) {
  Hasher h;
  h.add(frame.windowWidth), h.add(frame.windowHeight), h.add(frame.veil);
  h.add(static_cast<std::uint64_t>(frame.layers));
  const View& view = list.view();
  h.add(view.view), h.add(view.projection), h.add(view.eye);
  addMeshes(h, list.opaque());
  addMeshes(h, list.translucent());
  addLabels(h, list.labels());
  h.add(static_cast<std::uint64_t>(list.trails().size()));
  // Without trails the clock stays out, or its ticking would make a still screen look new.
  if (!list.trails().empty()) h.add(frame.gameTime);
  for (const TrailDraw& t : list.trails()) {
    // Index in the high half, generation in the low: index 3, generation 2 gives 0x300000002.
    h.add(std::uint64_t{t.id.index} << 32 | t.id.generation), h.add(t.position);
    h.add(t.trail->time), h.add(t.trail->width), h.add(t.trail->colour);
  }
  h.add(static_cast<std::uint64_t>(list.bursts().size()));
  for (const BurstDraw& b : list.bursts())
    h.add(b.position), h.add(b.progress), h.add(b.scale), h.add(std::uint64_t{b.seed});
  addWidgets(h, list.ui().widgets());
  return h.value();
}

bool FrameFingerprint::changed(const DrawList& list, const FrameContext& frame) {
  const std::uint64_t print = of(list, frame);
  if (known_ && print == presented_) return false;
  presented_ = print;
  known_ = true;
  return true;
}

}  // namespace engine
