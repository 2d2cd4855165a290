// The renderer's shaders, in the GLSL ES 3.00 subset (GlShader adds the version line).
#pragma once

namespace mv::gl::shaders {

// Instanced meshes: per-vertex position, normal, uv; per-instance model matrix, colour,
// (emission, uv scale x, uv scale y, unused) and the normal matrix.
//
// Lighting is computed here, per vertex: moonlight, LIGHTS point/spot lights with a smooth range
// falloff, hemispheric ambient and emission, then exponential-squared fog. A software rasteriser
// shades a million pixels a frame but only a few thousand vertices, and the renderer splits large
// surfaces into a grid (LightGrid.h) so that a lamp's pool keeps its shape. LIGHTS (0..8) is
// compile-time: a loop with a constant bound and no branch on a uniform is several times faster on
// software rasterisers, so the renderer keeps one program per light count.
//
// The vignette is applied here too: it darkens by strength × smoothstep(0.45, 1.45, r) at a
// distance r from the centre of the view (1 at the edges' middles), fitted in r² (within 0.032) to
// skip the square root. It changes slowly across the screen, so the vertices of the light grid
// carry it within 8 levels out of 255 of the per-pixel curve, where the same few operations per
// pixel cost a software rasteriser about a fifth of its frame. A vertex behind the eye has no
// place on the screen and counts as far off-centre.
//
// The fragment stage gets vLit = colour × light × the fog's keep factor × the vignette (alpha: the
// colour's) and vFog = fog colour × (1 - keep) × the vignette, so a pixel is texture × vLit + vFog.
// Without a texture (TEXTURED undefined) vLit carries the sum and vFog is left out: one
// interpolated vector less per pixel.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec3 aNormal0;
layout(location = 10) in vec3 aNormal1;
layout(location = 11) in vec3 aNormal2;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uMoonDirection;
uniform vec3 uMoonColor;
uniform float uVignette;  // strength, 0..1
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];   // xyz, range
uniform vec4 uLightColor[LIGHTS];      // rgb × intensity
uniform vec4 uLightDirection[LIGHTS];  // xyz, cosine of the half cone (-2 for a point light)
#endif
out vec2 vUv;
out vec4 vLit;
#ifdef TEXTURED
out vec3 vFog;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vec3 light = uAmbient * (0.7 + 0.3 * n.y) + uMoonColor * max(dot(n, -uMoonDirection), 0.0) + aParams.x;
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uLightPosition[i].xyz - world.xyz;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 0.0001);
    float x = dist / uLightPosition[i].w;
    float window = clamp(1.0 - x * x, 0.0, 1.0);
    float attenuation = window * window / (1.0 + 6.0 * x * x);
    float cone = 1.0;
    if (uLightDirection[i].w > -1.5) {
      float c = dot(-l, uLightDirection[i].xyz);
      cone = smoothstep(uLightDirection[i].w, uLightDirection[i].w + 0.08, c);
    }
    float wrap = max((dot(n, l) + 0.25) / 1.25, 0.0);
    light += uLightColor[i].rgb * wrap * attenuation * cone;
  }
#endif
  float d = length(world.xyz - uCamera) * uFogDensity;
  float keep = exp(-d * d);
  gl_Position = uViewProjection * world;
  vec2 fromCentre = gl_Position.xy / max(gl_Position.w, 0.001);
  float edge = clamp(dot(fromCentre, fromCentre) * 0.51 - 0.155, 0.0, 1.0);
  float vignette = 1.0 - uVignette * edge * (2.0 - edge);
  vUv = aUv * aParams.yz;
  vec3 lit = aColor.rgb * light * (keep * vignette);
  vec3 fog = uFogColor * ((1.0 - keep) * vignette);
#ifdef TEXTURED
  vLit = vec4(lit, aColor.a);
  vFog = fog;
#else
  vLit = vec4(lit + fog, aColor.a);
#endif
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec2 vUv;
in vec4 vLit;
#ifdef TEXTURED
in vec3 vFog;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 t = texture(uTexture, vUv);
  fragColor = vec4(t.rgb * vLit.rgb + vFog, t.a * vLit.a);
#else
  fragColor = vLit;
#endif
}
)";

// Blob shadows on the blob disc (MakeBlob), whose uv.x is the falloff: the instance colour's
// alpha is the darkness at the centre.
inline constexpr const char* kBlobFragment = R"(
in vec2 vUv;
in vec4 vLit;
out vec4 fragColor;
void main() {
  fragColor = vec4(0.0, 0.0, 0.0, vLit.a * vUv.x);
}
)";

// 3D text: world-space glyph quads sampled from the glyph atlas (coverage in alpha), fogged per
// vertex like the meshes.
inline constexpr const char* kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec2 vUv;
out vec4 vColor;
void main() {
  float d = length(aPosition - uCamera) * uFogDensity;
  vUv = aUv;
  vColor = vec4(mix(uFogColor, aColor.rgb, exp(-d * d)), aColor.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// User interface: screen pixels from the top-left, colour × texture for sprites and glyphs alike
// (the glyph atlas reads as white with its coverage in alpha). Mesa's software rasteriser has a
// fast path for exactly this shader under alpha blending; a shader that chose between sampling
// modes missed it and made the interface an eighth of the frame.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = aPosition / uScreen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Plain-colour quads (panels, bars, buttons: the white texture) go to this second program: the
// same colours without a texture sample per pixel, which on a software rasteriser made full-screen
// menu backdrops cost as much as the 3D view behind them.
inline constexpr const char* kUiPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

}  // namespace mv::gl::shaders
