#pragma once
// The embedded label font, baked once for every test that measures or lays out text.

#include "platform/render/embedded_font.h"
#include "platform/render/font_atlas.h"

namespace engine {

inline const FontAtlas& labelFont() {
  static const FontAtlas atlas(embeddedFont());
  return atlas;
}

}  // namespace engine
