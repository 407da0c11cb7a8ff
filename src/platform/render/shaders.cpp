#include "platform/render/shaders.h"

namespace engine::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vNormal = mat3(uModel) * aNormal;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Half-lambert with a floor, so no face goes dark: the look stays bright.
// uChecker > 0 lays world-space squares of that size over the surface (the ground);
// far surfaces fade into the sky colour uFog, so the ground meets the sky softly.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLight;
uniform float uLit;
uniform float uChecker;
uniform vec3 uEye;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  float facing = dot(normalize(vNormal), uLight) * 0.5 + 0.5;
  float shade = mix(1.0, 0.55 + 0.5 * facing, uLit);
  if (uChecker > 0.0) {
    vec2 cell = floor(vWorld.xz / uChecker);
    shade *= 0.94 + 0.06 * mod(cell.x + cell.y, 2.0);
  }
  vec3 color = min(uColor.rgb * shade, vec3(1.0));
  float haze = smoothstep(35.0, 130.0, distance(vWorld, uEye));
  fragColor = vec4(mix(color, uFog.rgb, haze), uColor.a);
}
)";

const char* const kPanelVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
  vUv = aPosition.xy + 0.5;
  gl_Position = uTransform * vec4(aPosition.xy, 0.0, 1.0);
}
)";

// uFill: 0 whole, 1 horizontal, 2 vertical, 3 radial from the top, clockwise.
const char* const kPanelFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform int uFill;
uniform float uAmount;
uniform int uFromEnd;
out vec4 fragColor;
void main() {
  float t = 0.0;
  if (uFill == 1) t = vUv.x;
  else if (uFill == 2) t = vUv.y;
  else if (uFill == 3) t = fract(atan(vUv.x - 0.5, vUv.y - 0.5) / 6.2831853 + 1.0);
  if (uFill != 0) {
    if (uFromEnd == 1) t = 1.0 - t;
    if (t > uAmount || uAmount <= 0.0) discard;
  }
  vec2 p = vUv * uSize;
  vec2 q = abs(p - uSize * 0.5) - (uSize * 0.5 - vec2(uRadius));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
  float edge = max(fwidth(d), 1e-4);
  float coverage = clamp(0.5 - d / edge, 0.0, 1.0);
  fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

const char* const kGlyphVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

const char* const kGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

const char* const kColorVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

const char* const kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::shaders
