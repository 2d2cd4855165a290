#include "engine/render/gl/GlTextures.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace mv::gl {
namespace {

GLuint Upload(int w, int h, const void* rgba, bool mipmaps) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Bilinear within the nearest mip level: blending two levels per pixel costs a software
  // rasteriser about a tenth of its frame, for a difference hard to see in the dark.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

}  // namespace

Textures::~Textures() {
  for (auto* loaded : {&surfaces_, &sprites_})
    for (auto& [name, t] : *loaded)
      if (t != white_) glDeleteTextures(1, &t);
  if (white_) glDeleteTextures(1, &white_);
  if (atlas_) glDeleteTextures(1, &atlas_);
}

GLuint Textures::White() {
  if (!white_) {
    const uint32_t px = 0xFFFFFFFFu;
    white_ = Upload(1, 1, &px, false);
  }
  return white_;
}

GLuint Textures::Surface(const std::string& name) { return Load(name, true, surfaces_); }

GLuint Textures::Sprite(const std::string& name) { return Load(name, false, sprites_); }

GLuint Textures::Load(const std::string& name, bool mipmaps, std::map<std::string, GLuint>& loaded) {
  if (name.empty()) return White();
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  GLuint t = White();
  ImageRgba image;
  Content* content = Content::Current();
  const std::filesystem::path file = content ? content->TexturePath(name) : std::filesystem::path();
  if (!file.empty() && LoadPng(file, image)) {
    t = Upload(image.width, image.height, image.pixels.data(), mipmaps);
    // Sprites only: a surface's mip levels would blur its clear parts into the rest.
    if (!mipmaps)
      if (ClearCells cells = FindClearCells(image); cells.Any()) clearCells_[t] = cells;
  } else
    Log::Debug("render: no texture \"{}\"", name);
  loaded[name] = t;
  return t;
}

GLuint Textures::FontAtlas() {
  Font& font = Font::Get();
  if (!atlas_) {
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#if !defined(__EMSCRIPTEN__)
    // Sampled as white with the coverage in alpha, so glyphs draw with the sprites' shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
  }
  if (atlasVersion_ != font.AtlasVersion()) {
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#if defined(__EMSCRIPTEN__)
    // WebGL has no swizzles: the same white-with-coverage texels as luminance and alpha.
    const std::vector<uint8_t>& coverage = font.AtlasPixels();
    atlasTexels_.resize(coverage.size() * 2);
    for (size_t i = 0; i < coverage.size(); ++i) {
      atlasTexels_[2 * i] = 255;
      atlasTexels_[2 * i + 1] = coverage[i];
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, Font::kAtlasSize, Font::kAtlasSize, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, atlasTexels_.data());
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, font.AtlasPixels().data());
#endif
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlasVersion_ = font.AtlasVersion();
  }
  return atlas_;
}

}  // namespace mv::gl
