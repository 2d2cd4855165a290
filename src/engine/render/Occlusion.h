// Occlusion: which boxes the camera cannot see past the walls, floors and ceilings in front of
// them. A software rasteriser pays for every triangle it bins and rasterises, even when the depth
// test then rejects every pixel of it, and in a house most of what lies inside the view's frustum
// is behind a wall: the next room, the cellar under the floor, the barn across the yard.
//
// Large opaque boxes are drawn, on the CPU, into a small depth buffer (kWidth pixels across): each
// pixel keeps the farthest view depth of the nearest occluder over the whole pixel. A box is
// hidden when, over every pixel its screen bounds touch, an occluder lies nearer than the box's
// nearest point, or, where that cheap test fails, over every pixel each of its faces touches, an
// occluder lies nearer than the face there. Depths are conservative (the far end of each occluder
// across a pixel, the near end of each tested box or face). Occluders cover the pixels whose centres they cover, so an occluder may
// reach half a pixel past its true edge; tests reach one pixel past the tested box on every side,
// so something peeking past an edge by less than a pixel still counts as seen. Only a gap
// between two occluders narrower than about a buffer pixel (kWidth across the view) may read as
// closed; the doorways, windows and open doors of the level are several pixels wide at any
// distance the fog lets one see.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace mv {

class OcclusionBuffer {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kTile = 8;
  // Starts a frame seen through `viewProjection` (GL clip space, w the view depth) on a view of
  // `aspect` (width / height): no occluders yet.
  void Begin(const glm::mat4& viewProjection, float aspect);
  // The box [min, max] in the local space of `model`, as an occluder.
  void AddOccluder(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max);
  // Call after the last occluder and before the first test.
  void Finish();
  // Whether any part of the box [min, max] under `model` may be seen past the occluders. A box
  // that reaches behind the eye is tested by the parts of its faces in front of it.
  bool Visible(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max) const;

  int width() const { return width_; }
  int height() const { return height_; }
  // Farthest occluder depth at a pixel (x right, y up from the bottom-left); a very large value
  // where no occluder covers it.
  float DepthAt(int x, int y) const { return far_[size_t(y) * size_t(width_) + size_t(x)]; }

 private:
  struct ScreenVertex {
    float x, y, invW;
  };
  struct Plane {
    float a = 0.0f, b = 0.0f, c = 0.0f;  // 1/w = a x + b y + c on the screen
    float spread = 0.0f;                 // how far 1/w strays from the centre's within a pixel
  };
  static bool FitPlane(const ScreenVertex* v, int n, Plane& plane);
  // A face of a box (corner indices into its clip-space corners) cut at the near depth and put on
  // the buffer: its vertex count (0 when wholly behind the eye, else 3 to 5).
  int FaceOnScreen(const glm::vec4* clip, const int* face, ScreenVertex* v) const;
  bool AnyFaceSeen(const glm::vec4* clip) const;
  void Polygon(const ScreenVertex* v, int n);
  // Whether a face of a tested box may show at any pixel it touches.
  bool FaceSeen(const ScreenVertex* v, int n) const;

  glm::mat4 viewProjection_{1.0f};
  int width_ = 0, height_ = 0, tilesX_ = 0, tilesY_ = 0;
  std::vector<float> far_;
  std::vector<float> tileFar_;  // the largest far_ of each kTile × kTile tile
};

}  // namespace mv
