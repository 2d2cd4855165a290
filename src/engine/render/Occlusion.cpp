#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {
namespace {

constexpr float kNone = std::numeric_limits<float>::max();
// Polygons are cut at this view depth: the projection of points nearer the eye blows up.
constexpr float kNearW = 0.02f;
// A tested depth this little behind an occluder's still counts as seen: a surface lying in an
// occluder's own face (a part of the wall itself, a poster on it) must not be hidden by the
// rounding of two fits of the same plane.
constexpr float kKeep = 1.0f - 1e-3f;

glm::vec4 Corner(const glm::mat4& m, const glm::vec3& lo, const glm::vec3& hi, int k) {
  return m * glm::vec4((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z, 1.0f);
}

// The six faces of a box by corner index (bit 0: x, bit 1: y, bit 2: z), each a loop.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

}  // namespace

void OcclusionBuffer::Begin(const glm::mat4& viewProjection, float aspect) {
  viewProjection_ = viewProjection;
  width_ = kWidth;
  height_ = std::clamp(int(std::lround(kWidth / std::max(aspect, 0.01f))), 1, kWidth * 4);
  tilesX_ = (width_ + kTile - 1) / kTile;
  tilesY_ = (height_ + kTile - 1) / kTile;
  far_.assign(size_t(width_) * size_t(height_), kNone);
  tileFar_.assign(size_t(tilesX_) * size_t(tilesY_), kNone);
}

int OcclusionBuffer::FaceOnScreen(const glm::vec4* clip, const int* face, ScreenVertex* v) const {
  // Cut the face at the near depth (one plane: a quad becomes at most a pentagon).
  glm::vec4 cut[5];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const glm::vec4& a = clip[face[i]];
    const glm::vec4& b = clip[face[(i + 1) % 4]];
    const bool aIn = a.w >= kNearW, bIn = b.w >= kNearW;
    if (aIn) cut[n++] = a;
    if (aIn != bIn) cut[n++] = glm::mix(a, b, (kNearW - a.w) / (b.w - a.w));
  }
  if (n < 3) return 0;
  for (int i = 0; i < n; ++i) {
    const float invW = 1.0f / cut[i].w;
    v[i] = {(cut[i].x * invW * 0.5f + 0.5f) * float(width_), (cut[i].y * invW * 0.5f + 0.5f) * float(height_),
            invW};
  }
  return n;
}

void OcclusionBuffer::AddOccluder(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max) {
  const glm::mat4 m = viewProjection_ * model;
  glm::vec4 clip[8];
  for (int k = 0; k < 8; ++k) clip[k] = Corner(m, min, max, k);
  for (const auto& face : kFaces) {
    ScreenVertex v[5];
    if (const int n = FaceOnScreen(clip, face, v); n >= 3) Polygon(v, n);
  }
}

// 1/w is affine over the screen on a plane: invW = a x + b y + c, fitted on the widest triangle of
// the polygon's fan; false when the polygon is seen edge-on.
bool OcclusionBuffer::FitPlane(const ScreenVertex* v, int n, Plane& plane) {
  float best = 0.0f;
  int pick = -1;
  for (int i = 1; i + 1 < n; ++i) {
    const float area = (v[i].x - v[0].x) * (v[i + 1].y - v[0].y) - (v[i + 1].x - v[0].x) * (v[i].y - v[0].y);
    if (std::abs(area) > std::abs(best)) {
      best = area;
      pick = i;
    }
  }
  if (pick < 0 || std::abs(best) < 1e-4f) return false;
  const ScreenVertex& p0 = v[0];
  const ScreenVertex& p1 = v[pick];
  const ScreenVertex& p2 = v[pick + 1];
  const float dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dz1 = p1.invW - p0.invW;
  const float dx2 = p2.x - p0.x, dy2 = p2.y - p0.y, dz2 = p2.invW - p0.invW;
  plane.a = (dz1 * dy2 - dz2 * dy1) / best;
  plane.b = (dx1 * dz2 - dx2 * dz1) / best;
  plane.c = p0.invW - plane.a * p0.x - plane.b * p0.y;
  plane.spread = 0.5f * (std::abs(plane.a) + std::abs(plane.b));
  return true;
}

// Fills a convex polygon: pixels whose centre it covers take the farthest depth of its plane over
// the pixel, unless an occluder nearer than that is there already.
void OcclusionBuffer::Polygon(const ScreenVertex* v, int n) {
  Plane plane;
  if (!FitPlane(v, n, plane)) return;  // edge-on
  const float a = plane.a, b = plane.b, c = plane.c;
  // The smallest 1/w over a pixel is at one of its corners: the centre's less half of each slope.
  const float spread = plane.spread;

  float yMin = v[0].y, yMax = v[0].y;
  for (int i = 1; i < n; ++i) {
    yMin = std::min(yMin, v[i].y);
    yMax = std::max(yMax, v[i].y);
  }
  const int row0 = std::max(0, int(std::ceil(yMin - 0.5f)));
  const int row1 = std::min(height_ - 1, int(std::ceil(yMax - 0.5f)) - 1);
  for (int row = row0; row <= row1; ++row) {
    const float yc = float(row) + 0.5f;
    float xl = kNone, xr = -kNone;
    for (int i = 0; i < n; ++i) {
      const ScreenVertex& e0 = v[i];
      const ScreenVertex& e1 = v[(i + 1) % n];
      if ((yc < e0.y) == (yc < e1.y)) continue;  // the edge does not cross this row's centre
      const float x = e0.x + (yc - e0.y) * (e1.x - e0.x) / (e1.y - e0.y);
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
    if (xl > xr) continue;
    const int col0 = std::max(0, int(std::ceil(xl - 0.5f)));
    const int col1 = std::min(width_ - 1, int(std::ceil(xr - 0.5f)) - 1);
    float* line = &far_[size_t(row) * size_t(width_)];
    for (int col = col0; col <= col1; ++col) {
      const float invW = a * (float(col) + 0.5f) + b * yc + c - spread;
      if (invW <= 1e-6f) continue;  // the plane runs off towards the horizon within this pixel
      line[col] = std::min(line[col], 1.0f / invW);
    }
  }
}

void OcclusionBuffer::Finish() {
  for (int ty = 0; ty < tilesY_; ++ty)
    for (int tx = 0; tx < tilesX_; ++tx) {
      float farthest = 0.0f;
      for (int y = ty * kTile; y < std::min(height_, (ty + 1) * kTile); ++y)
        for (int x = tx * kTile; x < std::min(width_, (tx + 1) * kTile); ++x) farthest = std::max(farthest, DepthAt(x, y));
      tileFar_[size_t(ty) * size_t(tilesX_) + size_t(tx)] = farthest;
    }
}

bool OcclusionBuffer::Visible(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max) const {
  const glm::mat4 m = viewProjection_ * model;
  glm::vec4 clip[8];
  float x0 = kNone, y0 = kNone, x1 = -kNone, y1 = -kNone, nearW = kNone;
  bool behindEye = false;
  for (int k = 0; k < 8; ++k) {
    const glm::vec4 c = clip[k] = Corner(m, min, max, k);
    if (c.w < kNearW) {
      behindEye = true;
      continue;
    }
    const float x = (c.x / c.w * 0.5f + 0.5f) * float(width_), y = (c.y / c.w * 0.5f + 0.5f) * float(height_);
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
    nearW = std::min(nearW, c.w);
  }
  // A box reaching behind the eye (a floor the player stands on, the cellar's under the whole
  // house, a wall beside him) has no nearest point on the screen: only its faces, cut at the near
  // depth, can be tested, and the cut parts show on no pixel.
  if (behindEye) return AnyFaceSeen(clip);
  // First the cheap test: the box's nearest point against every pixel its bounds touch, even in
  // part, and one pixel more on every side: occluders cover the pixels whose centres they cover,
  // so one may reach up to half a pixel past its edge; the pixel beyond is then clear of it.
  const int col0 = std::max(0, int(std::floor(x0)) - 1), col1 = std::min(width_ - 1, int(std::floor(x1)) + 1);
  const int row0 = std::max(0, int(std::floor(y0)) - 1), row1 = std::min(height_ - 1, int(std::floor(y1)) + 1);
  if (col0 > col1 || row0 > row1) return true;  // off the buffer: the frustum test decides
  bool open = false;
  for (int ty = row0 / kTile; ty <= row1 / kTile && !open; ++ty)
    for (int tx = col0 / kTile; tx <= col1 / kTile && !open; ++tx) {
      if (tileFar_[size_t(ty) * size_t(tilesX_) + size_t(tx)] < nearW * kKeep) continue;
      for (int y = std::max(row0, ty * kTile); y <= std::min(row1, ty * kTile + kTile - 1) && !open; ++y)
        for (int x = std::max(col0, tx * kTile); x <= std::min(col1, tx * kTile + kTile - 1); ++x)
          if (DepthAt(x, y) >= nearW * kKeep) {
            open = true;
            break;
          }
    }
  if (!open) return false;
  // A box that reaches far in depth (a floor running under the wall into the next room, a roof
  // seen past its eaves) passes that test wherever anything lies beyond its nearest corner. Its
  // faces tell better: each pixel a face touches, even in part, against the face's nearest depth
  // over that pixel.
  return AnyFaceSeen(clip);
}

bool OcclusionBuffer::AnyFaceSeen(const glm::vec4* clip) const {
  for (const auto& face : kFaces) {
    ScreenVertex v[5];
    const int n = FaceOnScreen(clip, face, v);
    if (n >= 3 && FaceSeen(v, n)) return true;
  }
  return false;
}

bool OcclusionBuffer::FaceSeen(const ScreenVertex* v, int n) const {
  Plane plane;
  if (!FitPlane(v, n, plane)) {
    // Edge-on: a face seen edge-on shows nothing the box's other faces do not.
    return false;
  }
  float yMin = v[0].y, yMax = v[0].y;
  for (int i = 1; i < n; ++i) {
    yMin = std::min(yMin, v[i].y);
    yMax = std::max(yMax, v[i].y);
  }
  // As in Visible, one pixel more on every side: each pixel is tested if the face touches it or
  // one of its eight neighbours, against the face's nearest depth over those nine pixels.
  const int row0 = std::max(0, int(std::floor(yMin)) - 1), row1 = std::min(height_ - 1, int(std::floor(yMax)) + 1);
  const float reach = 3.0f * plane.spread;
  for (int row = row0; row <= row1; ++row) {
    // The face's extent across the strip of this row and its neighbours: its edges at the strip's
    // top and bottom, and its corners inside the strip.
    const float lo = std::max(float(row - 1), yMin), hi = std::min(float(row + 2), yMax);
    if (lo > hi) continue;
    float xl = kNone, xr = -kNone;
    for (int i = 0; i < n; ++i) {
      const ScreenVertex& e0 = v[i];
      const ScreenVertex& e1 = v[(i + 1) % n];
      if (e0.y >= lo && e0.y <= hi) {
        xl = std::min(xl, e0.x);
        xr = std::max(xr, e0.x);
      }
      for (const float y : {lo, hi}) {
        if ((y < e0.y) == (y < e1.y) || e0.y == e1.y) continue;
        const float x = e0.x + (y - e0.y) * (e1.x - e0.x) / (e1.y - e0.y);
        xl = std::min(xl, x);
        xr = std::max(xr, x);
      }
    }
    if (xl > xr) continue;
    const int col0 = std::max(0, int(std::floor(xl)) - 1), col1 = std::min(width_ - 1, int(std::floor(xr)) + 1);
    for (int col = col0; col <= col1; ++col) {
      // The nearest point of the face's plane over the nine pixels: the centre's plus one and a
      // half of each slope.
      const float invW = plane.a * (float(col) + 0.5f) + plane.b * (float(row) + 0.5f) + plane.c + reach;
      if (invW <= 1e-6f || DepthAt(col, row) >= kKeep / invW) return true;
    }
  }
  return false;
}

}  // namespace mv
