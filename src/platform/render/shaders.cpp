/*
 * Holds the GLSL ES 3.00 sources as string constants, to be compiled in vertex and fragment pairs.
 * A pair meets through its "out" and "in" names, so a rename on one side must be made on the other
 * or the program stops linking. The mesh vertex shader carries outputs for both the mesh and the
 * ground fragment shader, and each reads only its share. Each string opens with its #version line
 * straight after the bracket, because GLSL ES 3.00 accepts nothing before it, not even an empty
 * line. The fragment shaders write colour with plain, not premultiplied, alpha, so translucent
 * output relies on source-alpha blending.
 */
#include "platform/render/shaders.h"

namespace engine::shaders {

// The world position is worked out once and serves the haze, the ground's checker and the clip
// position. The normal may come out of uModel with another length, which is why the mesh fragment
// shader normalizes it. The haze runs from 0 at uHaze.x to 1 at uHaze.y and needs x below y: with
// 35 and 130, a vertex 82.5 away gets 0.5. It is exact only at the vertices and interpolated
// between them, so a long surface needs cuts along its length to fade with distance.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uHaze;
out vec3 vNormal;
out vec3 vWorld;
out float vHaze;
void main() {
  vNormal = mat3(uModel) * aNormal;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vHaze = smoothstep(uHaze.x, uHaze.y, distance(world.xyz, uEye));
  gl_Position = uViewProjection * world;
}
)";

// Half-lambert with a floor, so no face goes dark: the look stays bright. Far
// surfaces fade into the sky colour uFog by vHaze, between the distances uHaze.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in float vHaze;
uniform vec4 uColor;
uniform vec3 uLight;
uniform float uLit;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  float facing = dot(normalize(vNormal), uLight) * 0.5 + 0.5;
  float shade = mix(1.0, 0.55 + 0.5 * facing, uLit);
  vec3 color = min(uColor.rgb * shade, vec3(1.0));
  fragColor = vec4(mix(color, uFog.rgb, vHaze), uColor.a);
}
)";

// Unlit world-space squares of size uChecker, fading into the sky colour as the
// meshes do, so the ground meets the sky softly. Most of the screen is ground:
// it does no more per pixel than that.
const char* const kGroundFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in float vHaze;
uniform vec4 uColor;
uniform float uChecker;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  vec2 cell = floor(vWorld.xz / uChecker);
  vec3 color = min(uColor.rgb * (0.94 + 0.06 * mod(cell.x + cell.y, 2.0)), vec3(1.0));
  fragColor = vec4(mix(color, uFog.rgb, vHaze), uColor.a);
}
)";

// Expects a quad spanning -0.5 to 0.5, which makes vUv run from 0 to 1; its z is dropped, so the
// panel lies in the plane z = 0 of uTransform. The fragment shader measures fills, corners and
// icons from vUv, with y upwards. A radial fill has t = 0.25 at the middle of the right edge, so
// an amount of 0.25 shows the first quarter. Icons use half the shorter side as their unit: in a
// 200 by 100 panel the right edge is at x = 2, well outside a coin of radius 0.96.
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
// uShape: 0 a rounded panel; 1 a coin, 2 a cut gem, 3 a gift box with its
// ribbon, 4 a target with cross hairs (the logo), 5 a pistol, 6 rays of light
// fading outwards, drawn in the square in the middle of the rectangle.
const char* const kPanelFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform int uFill;
uniform float uAmount;
uniform int uFromEnd;
uniform int uShape;
out vec4 fragColor;
float box(vec2 p, vec2 extent) {
  vec2 q = abs(p) - extent;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float line(vec2 p, vec2 a, vec2 b) {  // < 0 towards the middle of a shape drawn clockwise
  vec2 n = normalize(vec2(a.y - b.y, b.x - a.x));
  return dot(p - a, n);
}
vec4 coin(vec2 p) {
  float r = length(p);
  vec3 c = uColor.rgb;
  if (r > 0.74) c *= 0.72;
  else if (r > 0.64) c = min(c * 1.25, vec3(1.0));
  if (r < 0.64 && box(p, vec2(0.09, 0.38)) < 0.0) c *= 0.78;
  if (length(p - vec2(-0.35, 0.4)) < 0.16) c = mix(c, vec3(1.0), 0.6);
  return vec4(c, r - 0.96);
}
vec4 gem(vec2 p) {
  vec2 q = vec2(abs(p.x), p.y);
  float d = max(max(q.y - 0.6, line(q, vec2(0.55, 0.6), vec2(0.95, 0.2))), line(q, vec2(0.95, 0.2), vec2(0.0, -0.92)));
  vec3 c = uColor.rgb;
  if (p.y > 0.2) c = min(c * (q.x < 0.3 ? 1.35 : 1.15), vec3(1.0));
  else c *= p.x < 0.0 ? 1.0 : 0.72;
  if (p.y < 0.2 && q.x < (p.y + 0.92) * 0.3) c = min(uColor.rgb * 1.2, vec3(1.0));
  if (length(p - vec2(-0.3, 0.42)) < 0.1) c = vec3(1.0);
  return vec4(c, d);
}
vec4 gift(vec2 p) {
  float body = box(p - vec2(0.0, -0.3), vec2(0.78, 0.55));
  float lid = box(p - vec2(0.0, 0.33), vec2(0.9, 0.15));
  float bow = min(length((p - vec2(-0.26, 0.66)) * vec2(1.0, 1.6)), length((p - vec2(0.26, 0.66)) * vec2(1.0, 1.6))) - 0.24;
  vec3 c = uColor.rgb;
  if (lid < 0.0) c *= 1.15;
  if (abs(p.x) < 0.14 || bow < 0.0) c = vec3(1.0, 0.86, 0.25);
  if (lid < 0.0 && p.y < 0.25) c *= 0.8;
  return vec4(min(c, vec3(1.0)), min(min(body, lid), bow));
}
vec4 target(vec2 p) {
  float r = length(p);
  vec3 c = mod(floor(r * 5.0), 2.0) < 1.0 ? uColor.rgb : vec3(1.0);
  if ((abs(p.x) < 0.045 || abs(p.y) < 0.045) && r > 0.22) c = vec3(0.12, 0.12, 0.16);
  return vec4(c, r - 0.96);
}
vec4 pistol(vec2 p) {
  float slide = box(p - vec2(0.1, 0.28), vec2(0.8, 0.17));
  vec2 g = p - vec2(-0.42, -0.25);
  g = vec2(g.x * 0.95 + g.y * 0.3, -g.x * 0.3 + g.y * 0.95);
  float grip = box(g, vec2(0.17, 0.38));
  float guard = max(abs(length(p - vec2(-0.02, 0.02)) - 0.17) - 0.045, p.y - 0.1);
  vec3 c = uColor.rgb;
  if (grip < 0.0 && slide > 0.0) c *= 0.55;
  if (slide < 0.0 && p.y > 0.38) c = min(c * 1.3, vec3(1.0));
  if (slide < 0.0 && p.x > 0.78) c *= 0.7;
  return vec4(c, min(min(slide, grip), guard));
}
vec4 rays(vec2 p) {  // a colour with its own alpha, not a distance
  float r = length(p);
  float beam = smoothstep(-0.15, 0.15, sin(atan(p.y, p.x) * 8.0));
  return vec4(uColor.rgb, uColor.a * beam * (1.0 - smoothstep(0.15, 1.0, r)));
}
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
  if (uShape > 0) {
    float side = min(uSize.x, uSize.y) * 0.5;
    vec2 s = (p - uSize * 0.5) / side;
    if (uShape == 6) {
      fragColor = rays(s);
      return;
    }
    vec4 shape;
    if (uShape == 1) shape = coin(s);
    else if (uShape == 2) shape = gem(s);
    else if (uShape == 3) shape = gift(s);
    else if (uShape == 4) shape = target(s);
    else shape = pistol(s);
    float d = shape.w * side;
    float edge = max(fwidth(d), 1e-4);
    fragColor = vec4(shape.rgb, uColor.a * clamp(0.5 - d / edge, 0.0, 1.0));
    return;
  }
  vec2 q = abs(p - uSize * 0.5) - (uSize * 0.5 - vec2(uRadius));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
  float edge = max(fwidth(d), 1e-4);
  float coverage = clamp(0.5 - d / edge, 0.0, 1.0);
  fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

// Position, atlas coordinate and colour all come per vertex, so texts of different colours can
// share one draw. TextMesh has already applied each text's own transform to its corners;
// uTransform only has to take them the rest of the way to clip space.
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

// The atlas's red channel is the glyph's coverage and scales only the alpha: a half-transparent
// colour on a half-covered texel gives 0.25. Nothing is discarded, so the empty parts of a glyph's
// quad still produce fragments, which would write depth if depth writes were on.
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

// Location 1 is left out on purpose of the layout: the colour stays at 2, as in the glyph shader,
// so vertices that carry an atlas coordinate at 1 fit both programs.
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

// Fades come from the vertex alphas alone: halfway between corners of alpha 1 and 0 it is 0.5. No
// haze is mixed in here, unlike in the mesh and ground shaders.
const char* const kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::shaders
