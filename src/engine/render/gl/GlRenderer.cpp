// The OpenGL forward renderer: one pass over the scene from the rendering camera.
//
// Order within a frame: opaque meshes (instanced, one draw call per mesh, light grid and texture,
// roughly front to back), blob shadows, transparent meshes, 3D text (one call for all), then the
// user interface.
#include <glm/gtc/matrix_transform.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/FogCut.h"
#include "engine/render/LightGrid.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PartRuns.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/GlUi.h"

namespace mv {
namespace {

constexpr int kMaxLights = 8;
// Split meshes of at least this many triangles (a floor, the ground, a long wall) are tested
// against the occlusion buffer in chunks of kChunkTriangles consecutive triangles, which lie
// together on the mesh's faces, and only the chunks that may show are drawn: the ground under the
// whole house or a floor running into the next room is mostly hidden, yet seen somewhere.
constexpr size_t kPartsMinTriangles = 128;
constexpr size_t kChunkTriangles = 8;
// Boxes whose two larger sides are at least this long (metres) hide what is behind them.
constexpr float kOccluderSize = 0.7f;

// The normal matrix travels with the instance: a software rasteriser runs the vertex shader on
// the thread that draws, and inverting the model matrix there, for every vertex, cost more than
// all the rest of the vertex shader.
struct Instance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;  // emission, uv scale x, uv scale y, unused
  glm::mat3 normal;  // inverse transpose of the model's upper 3x3
};

Instance MakeInstance(const glm::mat4& model, const glm::vec4& color, const glm::vec4& params) {
  return {model, color, params, glm::transpose(glm::inverse(glm::mat3(model)))};
}

struct TextVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// A mesh as uploaded: its name and the grid its faces are split into (Meshes::FindSplit).
struct MeshKey {
  std::string name;
  glm::ivec3 cells{1};
  int detail = 0;  // a round primitive's level of detail (Meshes::FindDetail)
  bool operator<(const MeshKey& o) const {
    return std::tie(name, cells.x, cells.y, cells.z, detail) <
           std::tie(o.name, o.cells.x, o.cells.y, o.cells.z, o.detail);
  }
};

struct BatchKey {
  MeshKey mesh;
  std::string texture;
  bool operator<(const BatchKey& o) const { return std::tie(mesh, texture) < std::tie(o.mesh, o.texture); }
};

// Opaque instances are drawn roughly front to back so that the depth test rejects hidden pixels
// before they are shaded. The sort key is the distance from the eye to the far side of an
// instance's bounding sphere: floors, walls and ceilings then come after the things in front of
// them, which the distance to their centres would not give.
struct Batch {
  std::vector<Instance> instances;
  std::vector<float> distances;  // sort keys, one per instance
  // Per instance: kWhole, or the first of its runs of chunks (Runs) when only parts of it show.
  std::vector<uint32_t> parts;
  // The frame's lamps (bits in FrameLights' order) whose range reaches one of its instances.
  uint32_t lights = 0;
  void Clear() {
    instances.clear();
    distances.clear();
    parts.clear();
    lights = 0;
  }
};

constexpr uint32_t kWhole = ~0u;

using Batches = std::map<BatchKey, Batch>;

void SortByDistance(Batch& b, std::vector<uint32_t>& order, Batch& sorted) {
  order.resize(b.instances.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
  // Ties keep their order (std::stable_sort would allocate a buffer on every call).
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    return b.distances[x] < b.distances[y] || (b.distances[x] == b.distances[y] && x < y);
  });
  sorted.Clear();
  for (uint32_t i : order) {
    sorted.instances.push_back(b.instances[i]);
    sorted.distances.push_back(b.distances[i]);
    sorted.parts.push_back(b.parts[i]);
  }
  std::swap(b.instances, sorted.instances);
  std::swap(b.distances, sorted.distances);
  std::swap(b.parts, sorted.parts);
}

// The batches in drawing order, into `order`: with frontToBack, each batch's instances and the
// batches by their nearest instance; else the batches in key order.
void DrawOrder(Batches& batches, bool frontToBack, std::vector<Batches::value_type*>& order,
               std::vector<uint32_t>& scratchOrder, Batch& scratch) {
  order.clear();
  for (auto& entry : batches) {
    if (entry.second.instances.empty()) continue;  // batches are kept from frame to frame
    if (frontToBack) SortByDistance(entry.second, scratchOrder, scratch);
    order.push_back(&entry);
  }
  if (frontToBack)
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) {
      const float da = a->second.distances.front(), db = b->second.distances.front();
      return da < db || (da == db && a->first < b->first);  // ties in key order, as found
    });
}

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  uint32_t version = 0;
};

void Upload(GpuMesh& m, const MeshData& data) {
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
  }
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  m.indexCount = GLsizei(data.indices.size());
}

void Release(GpuMesh& m) {
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
  glDeleteVertexArrays(1, &m.vao);
}

struct FrameLights {
  glm::vec3 moonDirection{0.0f, -1.0f, 0.0f};
  glm::vec3 moonColor{0.0f};
  int count = 0;
  glm::vec4 position[kMaxLights];
  glm::vec4 color[kMaxLights];
  glm::vec4 direction[kMaxLights];
};

// Frustum planes (Gribb and Hartmann) for sphere tests: a sphere is outside when it lies
// wholly behind one plane.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Sees(const glm::vec3& c, float r) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

// The grid a mesh instance is drawn with: its bounds measured in metres along its own axes.
glm::ivec3 LightCellsFor(const std::string& mesh, const MeshData& data, const glm::mat4& model) {
  if (!Meshes::CanSplit(mesh)) return glm::ivec3(1);
  const glm::vec3 extent = data.boundsMax - data.boundsMin;
  return LightCells({glm::length(model[0]) * extent.x, glm::length(model[1]) * extent.y,
                     glm::length(model[2]) * extent.z});
}

class GlRenderer final : public Renderer {
 public:
  ~GlRenderer() override;
  void Prepare(const World& world, glm::ivec2 size) override;
  void Render(const World& world, glm::ivec2 size) override;
  bool Screenshot(const std::string& file, glm::ivec2 size) override;
  void FrameDone() override;

 private:
  void Init();
  // The offscreen target of a scaled view, (re)made for `size`.
  void PrepareTarget(glm::ivec2 size);
  void DrawScene(glm::ivec2 size);
  GpuMesh* MeshFor(const MeshKey& key);
  void Collect(const World& world, const Frustum& frustum, const glm::mat4& vp, const glm::vec3& eye,
               float aspect);
  // A mesh instance (or, without a renderer, a blob shadow) inside the frustum, before the
  // occlusion test.
  struct Candidate {
    const MeshRenderer* renderer;
    const MeshData* data;
    Instance instance;
    float distance;
    glm::vec3 centre;  // of the bounding sphere, in the world
    float radius;
    int detail = 0;
  };
  void AddCandidate(const MeshRenderer* r, const MeshData* data, const Instance& instance, float distance,
                    const glm::vec3& centre, float radius, int detail = 0) {
    candidates_.push_back({r, data, instance, distance, centre, radius, detail});
  }
  // How far off a candidate, or any part of it, lies wholly in the fog (FogCut.h), from the brightest
  // light it can take: `lights` are the lamps reaching it (LightsReaching).
  float FogHidesBeyond(const Candidate& c, uint32_t lights) const;
  // The frame's lamps whose range reaches a bounding sphere, as bits in FrameLights' order.
  uint32_t LightsReaching(const glm::vec3& centre, float radius) const;
  // The level of detail a round primitive is drawn with, from the radius its outline covers on
  // the screen at the nearest point of its bounding sphere.
  int DetailFor(const MeshRenderer& r, const glm::mat4& model, const glm::vec3& centre, float radius) const;
  void CollectLights(const glm::vec3& eye);
  void AddTextMesh(const TextMesh& text);
  // `lights`: the frame's lamps the program adds, in their order (its LIGHTS is their count).
  void SetSceneUniforms(const gl::Shader& s, const glm::mat4& viewProjection, const glm::vec3& eye,
                        uint32_t lights = 0);
  void DrawBatches(Batches& batches, bool frontToBack, const glm::mat4& viewProjection, const glm::vec3& eye);
  void DrawInstances(GpuMesh& mesh, const std::vector<Instance>& instances, GLuint texture,
                     const std::vector<uint32_t>* parts = nullptr);
  // Points the per-instance attributes at instance `first` of the uploaded ones.
  void InstanceAttributes(size_t first);
  // The visible runs of a large split instance's chunks, appended to runs_; kWhole when every
  // chunk may show.
  uint32_t VisibleParts(const MeshKey& key, const MeshData& data, const glm::mat4& model, const Frustum& frustum,
                        float fogHidesBeyond);
  struct Chunk {
    glm::vec3 min, max;  // bounds of the chunk's triangles, in the mesh's space
  };
  const std::vector<Chunk>& ChunksOf(const MeshKey& key, const MeshData& data);
  std::map<MeshKey, std::vector<Chunk>> chunks_;
  // The parts of partly hidden instances to draw, each instance's list ended by an empty run.
  std::vector<TriangleRun> runs_;

  bool ready_ = false;
  // Lit programs by light count and texturing, built when first needed.
  gl::Shader& MeshProgram(int lights, bool textured);
  std::unique_ptr<gl::Shader> lit_[kMaxLights + 1][2];
  gl::Shader blob_, text_;
  gl::Textures textures_;
  gl::UiPass ui_;
  GLuint instanceVbo_ = 0;
  GLuint textVao_ = 0, textVbo_ = 0;
  std::map<MeshKey, GpuMesh> meshes_;
  GpuMesh blobDisc_;

  // Per frame, from Prepare: the view it was made for and what it found.
  struct View {
    const World* world = nullptr;
    glm::ivec2 size{0, 0};    // the window's
    glm::ivec2 scaled{0, 0};  // the 3D view's
    const Camera* camera = nullptr;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float pixelsPerUnit = 1.0f;  // on the screen, of a length at depth 1 across the view
    gl::UiPass::Bands covered;  // rows the interface hides under opaque bars
  };
  View view_;
  bool prepared_ = false;
  RenderStats prepared_stats_;  // what Prepare counted, the frame's stats once it is drawn
  Batches opaque_, transparent_;
  std::vector<Candidate> candidates_;
  OcclusionBuffer occlusion_;
  TextLayoutCache layouts_;
  // Scratch of the per-frame sorts, kept so that sorting allocates nothing once warm.
  std::vector<uint32_t> sortOrder_;
  Batch sorted_;
  std::vector<Batches::value_type*> drawOrder_;
  struct NearLight {
    float distance;  // from the eye to the edge of the light's range
    uint32_t order;  // in the scene
    const Light* light;
  };
  std::vector<NearLight> nearLights_;
  bool cullHidden_ = std::getenv("MV_NO_OCCLUSION") == nullptr;
  std::vector<Instance> blobs_;
  std::vector<TextVertex> text_vertices_;
  std::vector<const Light*> lights_;
  FrameLights frameLights_;
  const RenderSettings* settings_ = nullptr;
  // The scene's RenderSettings, or the defaults in a scene without one.
  const RenderSettings& Settings() const {
    static const RenderSettings defaults;
    return settings_ ? *settings_ : defaults;
  }
  GLuint targetFbo_ = 0, targetColor_ = 0, targetDepth_ = 0;
  glm::ivec2 targetSize_{0, 0};
  GLsync lastFrame_ = nullptr;
};

GlRenderer::~GlRenderer() {
  if (lastFrame_) glDeleteSync(lastFrame_);
  for (auto& [name, m] : meshes_) Release(m);
  if (blobDisc_.vao) Release(blobDisc_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (textVbo_) glDeleteBuffers(1, &textVbo_);
  if (textVao_) glDeleteVertexArrays(1, &textVao_);
  if (targetFbo_) glDeleteFramebuffers(1, &targetFbo_);
  if (targetColor_) glDeleteRenderbuffers(1, &targetColor_);
  if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
}

void GlRenderer::PrepareTarget(glm::ivec2 size) {
  if (targetFbo_ && targetSize_ == size) return;
  if (!targetFbo_) {
    glGenFramebuffers(1, &targetFbo_);
    glGenRenderbuffers(1, &targetColor_);
    glGenRenderbuffers(1, &targetDepth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, targetColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetSize_ = size;
}

void GlRenderer::Init() {
  blob_.Build(gl::shaders::kMeshVertex, gl::shaders::kBlobFragment, "#define LIGHTS 0\n");
  text_.Build(gl::shaders::kTextVertex, gl::shaders::kTextFragment);
  Upload(blobDisc_, MakeBlob());
  glGenBuffers(1, &instanceVbo_);
  glGenVertexArrays(1, &textVao_);
  glGenBuffers(1, &textVbo_);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TextVertex), (void*)offsetof(TextVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), (void*)offsetof(TextVertex, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(TextVertex), (void*)offsetof(TextVertex, color));
  glBindVertexArray(0);
  Log::Debug("render: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
             reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  ready_ = true;
}

gl::Shader& GlRenderer::MeshProgram(int lights, bool textured) {
  auto& slot = lit_[lights][textured ? 1 : 0];
  if (!slot) {
    slot = std::make_unique<gl::Shader>();
    slot->Build(gl::shaders::kMeshVertex, gl::shaders::kMeshFragment,
                fmt::format("#define LIGHTS {}\n{}", lights, textured ? "#define TEXTURED\n" : ""));
  }
  return *slot;
}

GpuMesh* GlRenderer::MeshFor(const MeshKey& key) {
  const MeshData* data =
      key.detail > 0 ? Meshes::FindDetail(key.name, key.detail) : Meshes::FindSplit(key.name, key.cells);
  if (!data || data->indices.empty()) return nullptr;
  GpuMesh& m = meshes_[key];
  const uint32_t version = Meshes::Version(key.name);
  if (m.vao && m.version == version) return &m;
  Upload(m, *data);
  m.version = version;
  return &m;
}

// Large opaque boxes hide what is behind them: walls, floors, ceilings, doors. Small ones (a
// drawer, a plank) would cost the occlusion buffer more than they save.
bool IsOccluder(const MeshRenderer& r, const MeshData& data, const glm::mat4& model) {
  if (r.mesh != "cube" || r.color.a < 0.999f) return false;
  const glm::vec3 extent = data.boundsMax - data.boundsMin;
  float size[3] = {glm::length(model[0]) * extent.x, glm::length(model[1]) * extent.y,
                   glm::length(model[2]) * extent.z};
  std::sort(size, size + 3);
  return size[1] >= kOccluderSize;
}

void GlRenderer::Collect(const World& world, const Frustum& frustum, const glm::mat4& vp, const glm::vec3& eye,
                         float aspect) {
  for (auto& [key, batch] : opaque_) batch.Clear();
  for (auto& [key, batch] : transparent_) batch.Clear();
  candidates_.clear();
  runs_.clear();
  blobs_.clear();
  text_vertices_.clear();
  lights_.clear();
  settings_ = nullptr;
  occlusion_.Begin(vp, aspect);
  world.ForEach([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      Component* comp = c.get();
      if (!comp->enabled()) continue;
      if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
        const MeshData* data = Meshes::Find(r->mesh);
        if (!data || r->color.a <= 0.0f) continue;
        const glm::mat4& model = o.transform().localToWorld();
        const glm::vec3 centre = glm::vec3(model * glm::vec4((data->boundsMin + data->boundsMax) * 0.5f, 1.0f));
        const glm::vec3 s = o.transform().lossyScale();
        const float radius = glm::length((data->boundsMax - data->boundsMin) * 0.5f) *
                             std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        if (r->shadow) {
          // The blob lies at the lowest corner of the world bounds, sized by the footprint.
          glm::vec3 lo(1e9f), hi(-1e9f);
          for (int k = 0; k < 8; ++k) {
            const glm::vec3 corner((k & 1) ? data->boundsMax.x : data->boundsMin.x,
                                   (k & 2) ? data->boundsMax.y : data->boundsMin.y,
                                   (k & 4) ? data->boundsMax.z : data->boundsMin.z);
            const glm::vec3 w = glm::vec3(model * glm::vec4(corner, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
          }
          const glm::vec2 reach = glm::vec2(hi.x - lo.x, hi.z - lo.z) * 0.525f;
          const glm::vec3 at((lo.x + hi.x) * 0.5f, lo.y + 0.01f, (lo.z + hi.z) * 0.5f);
          if (frustum.Sees(at, std::max(reach.x, reach.y)))
            AddCandidate(nullptr, nullptr,
                         MakeInstance(glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(reach.x, 1.0f, reach.y)),
                                      {0, 0, 0, 0.55f}, {0, 1, 1, 0}),
                         0.0f, at, glm::length(reach));
        }
        if (!frustum.Sees(centre, radius)) continue;
        if (IsOccluder(*r, *data, model)) occlusion_.AddOccluder(model, data->boundsMin, data->boundsMax);
        AddCandidate(r, data,
                     MakeInstance(model, r->color, {r->emission, r->textureScale.x, r->textureScale.y, 0.0f}),
                     glm::distance(centre, eye) + radius, centre, radius, DetailFor(*r, model, centre, radius));
      } else if (auto* l = dynamic_cast<Light*>(comp)) {
        lights_.push_back(l);
      } else if (auto* b = dynamic_cast<BlobShadow*>(comp)) {
        const glm::vec3 p = o.transform().position() + glm::vec3(0.0f, 0.015f, 0.0f);
        if (frustum.Sees(p, b->radius))
          AddCandidate(nullptr, nullptr,
                       MakeInstance(glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(b->radius)),
                                    {0, 0, 0, b->strength}, {0, 1, 1, 0}),
                       0.0f, p, b->radius);
      } else if (auto* t = dynamic_cast<TextMesh*>(comp)) {
        AddTextMesh(*t);
      } else if (!settings_) {
        settings_ = dynamic_cast<RenderSettings*>(comp);
      }
    }
  });
  occlusion_.Finish();
  CollectLights(eye);
  // In the order they were found, so batches and their instances keep the order they always had.
  const glm::vec3 blobMin(-1.0f, 0.0f, -1.0f), blobMax(1.0f, 0.0f, 1.0f);
  for (const Candidate& c : candidates_) {
    const uint32_t lights = c.renderer ? LightsReaching(c.centre, c.radius) : 0;
    // Blob shadows are left as they are: they darken what lies under them without fog.
    const float fogHides =
        cullHidden_ && c.renderer ? FogHidesBeyond(c, lights) : std::numeric_limits<float>::infinity();
    if (glm::distance(c.centre, eye) - c.radius > fogHides) {
      ++prepared_stats_.culled;
      continue;
    }
    if (!c.renderer) {
      if (!cullHidden_ || occlusion_.Visible(c.instance.model, blobMin, blobMax))
        blobs_.push_back(c.instance);
      else
        ++prepared_stats_.culled;
      continue;
    }
    if (cullHidden_ && !occlusion_.Visible(c.instance.model, c.data->boundsMin, c.data->boundsMax)) {
      ++prepared_stats_.culled;
      continue;
    }
    const MeshRenderer& r = *c.renderer;
    const bool opaque = r.color.a >= 0.999f;
    auto& target = opaque ? opaque_ : transparent_;
    const MeshKey mesh{r.mesh, LightCellsFor(r.mesh, *c.data, c.instance.model), c.detail};
    const uint32_t parts =
        cullHidden_ && opaque ? VisibleParts(mesh, *c.data, c.instance.model, frustum, fogHides) : kWhole;
    if (parts != kWhole && runs_[parts].count == 0) {
      ++prepared_stats_.culled;
      continue;
    }
    Batch& batch = target[{mesh, r.texture}];
    batch.instances.push_back(c.instance);
    batch.distances.push_back(c.distance);
    batch.parts.push_back(parts);
    batch.lights |= lights;
  }
}

uint32_t GlRenderer::LightsReaching(const glm::vec3& centre, float radius) const {
  // A lamp adds exactly nothing at or beyond its range (the shader's window is 0 there), so
  // leaving out one that reaches no vertex changes no pixel; the margin covers rounding.
  const FrameLights& f = frameLights_;
  uint32_t mask = 0;
  for (int i = 0; i < f.count; ++i)
    if (glm::distance(glm::vec3(f.position[i]), centre) < f.position[i].w * 1.001f + radius + 0.01f)
      mask |= 1u << i;
  return mask;
}

float GlRenderer::FogHidesBeyond(const Candidate& c, uint32_t lights) const {
  const RenderSettings& rs = Settings();
  // The vignette darkens the fog on surfaces but not the background behind them, so a surface
  // in the fog still shows at the edges of a vignetted view.
  if (rs.vignette > 0.0f) return std::numeric_limits<float>::infinity();
  auto brightest = [](const glm::vec3& v) { return std::max({v.r, v.g, v.b}); };
  const float fog = brightest(glm::vec3(rs.fogColor));
  // The light a vertex takes at most (the mesh shader's terms at their largest): the ambient,
  // the moon, its emission and every lamp of the frame whose range reaches its bounds.
  const FrameLights& f = frameLights_;
  float light = brightest(glm::vec3(rs.ambientColor)) + brightest(f.moonColor) + c.instance.params.x;
  for (int i = 0; i < f.count; ++i)
    if (lights & (1u << i)) light += brightest(glm::vec3(f.color[i]));
  return mv::FogHidesBeyond(rs.fogDensity, std::max(fog, brightest(glm::vec3(c.instance.color)) * light));
}

int GlRenderer::DetailFor(const MeshRenderer& r, const glm::mat4& model, const glm::vec3& centre,
                          float radius) const {
  // The round primitives are round in their local x and z, and the sphere and capsule in y
  // too, with radius 0.5; the largest of those scales bounds the outline's radius.
  const bool cylinder = r.mesh == "cylinder";
  if (!cylinder && r.mesh != "sphere" && r.mesh != "capsule") return 0;
  const float sx = glm::length(glm::vec3(model[0])), sy = glm::length(glm::vec3(model[1])),
              sz = glm::length(glm::vec3(model[2]));
  const float outline = 0.5f * std::max({sx, sz, cylinder ? 0.0f : sy});
  const glm::vec3 toCentre = centre - view_.eye;
  const float depth = glm::dot(toCentre, view_.forward) - radius;
  if (depth <= 0.01f) return 0;
  // Away from the middle of the view a body is drawn longer across the line to the middle, by
  // up to the distance over the depth.
  const float stretch = (glm::length(toCentre) + radius) / depth;
  return Meshes::DetailFor(r.mesh, outline * view_.pixelsPerUnit * stretch / depth);
}

const std::vector<GlRenderer::Chunk>& GlRenderer::ChunksOf(const MeshKey& key, const MeshData& data) {
  std::vector<Chunk>& chunks = chunks_[key];
  if (!chunks.empty()) return chunks;
  const size_t triangles = data.indices.size() / 3;
  for (size_t first = 0; first < triangles; first += kChunkTriangles) {
    Chunk c{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (size_t i = first * 3; i < std::min(triangles, first + kChunkTriangles) * 3; ++i) {
      const glm::vec3& p = data.vertices[data.indices[i]].position;
      c.min = glm::min(c.min, p);
      c.max = glm::max(c.max, p);
    }
    chunks.push_back(c);
  }
  return chunks;
}

uint32_t GlRenderer::VisibleParts(const MeshKey& key, const MeshData& whole, const glm::mat4& model,
                                  const Frustum& frustum, float fogHidesBeyond) {
  if (key.cells == glm::ivec3(1) || whole.indices.size() / 3 * size_t(key.cells.x * key.cells.y * key.cells.z) <
                                        kPartsMinTriangles)
    return kWhole;
  const MeshData* data = Meshes::FindSplit(key.name, key.cells);
  if (!data || data->indices.size() / 3 < kPartsMinTriangles) return kWhole;
  const std::vector<Chunk>& chunks = ChunksOf(key, *data);
  const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
  const auto start = uint32_t(runs_.size());
  auto seen = [&](uint32_t i) {
    const Chunk& c = chunks[i];
    const glm::vec3 centre = glm::vec3(model * glm::vec4((c.min + c.max) * 0.5f, 1.0f));
    const float radius = glm::length(c.max - c.min) * 0.5f * scale;
    return frustum.Sees(centre, radius) && glm::distance(centre, view_.eye) - radius <= fogHidesBeyond &&
           occlusion_.Visible(model, c.min, c.max);
  };
  return AppendVisibleRuns(uint32_t(data->indices.size() / 3), uint32_t(kChunkTriangles), seen, runs_) ? start : kWhole;
}

void GlRenderer::CollectLights(const glm::vec3& eye) {
  FrameLights& f = frameLights_;
  f = FrameLights{};
  float moonStrength = 0.0f;
  auto& near = nearLights_;
  near.clear();
  for (const Light* l : lights_) {
    if (l->kind == "directional") {
      if (l->intensity > moonStrength) {
        moonStrength = l->intensity;
        f.moonDirection = glm::normalize(l->transform().forward());
        f.moonColor = glm::vec3(l->color) * l->intensity;
      }
      continue;
    }
    const float d = glm::length(l->transform().position() - eye) - l->range;
    near.push_back({d, uint32_t(near.size()), l});
  }
  // Ties in scene order (std::stable_sort would allocate a buffer on every call).
  std::sort(near.begin(), near.end(), [](const NearLight& a, const NearLight& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
  });
  for (const NearLight& n : near) {
    const Light* l = n.light;
    if (f.count == kMaxLights) break;
    const int i = f.count++;
    f.position[i] = glm::vec4(l->transform().position(), std::max(l->range, 0.01f));
    f.color[i] = glm::vec4(glm::vec3(l->color) * l->intensity, 1.0f);
    const bool spot = l->kind == "spot";
    f.direction[i] = glm::vec4(glm::normalize(l->transform().forward()),
                               spot ? std::cos(glm::radians(l->spotAngle * 0.5f)) : -2.0f);
  }
  prepared_stats_.lights = f.count + (moonStrength > 0.0f ? 1 : 0);
}

void GlRenderer::AddTextMesh(const TextMesh& t) {
  if (t.text.empty() || t.characterSize <= 0.0f) return;
  HAlign lineAlign, anchorH;
  VAlign unused, anchorV;
  ParseAlignment(t.alignment, lineAlign, unused);
  ParseAlignment(t.anchor, anchorH, anchorV);
  // characterSize is the line height; the layout works in em.
  const float em = t.characterSize / Font::Get().LineHeight();
  const TextBlock& block = layouts_.Get(&t, t.text, em, 0.0f, lineAlign);
  glm::vec2 origin(0.0f);
  origin.x = anchorH == HAlign::Left ? 0.0f : anchorH == HAlign::Center ? -block.size.x * 0.5f : -block.size.x;
  origin.y = anchorV == VAlign::Top ? 0.0f : anchorV == VAlign::Middle ? -block.size.y * 0.5f : -block.size.y;
  const glm::mat4& m = t.transform().localToWorld();
  // Layout x grows right and y down; a reader on the object's -Z side, looking along +Z, has
  // the object's +X to the right and +Y up.
  auto world = [&](glm::vec2 p) {
    const glm::vec2 q = origin + p;
    return glm::vec3(m * glm::vec4(q.x, -q.y, 0.0f, 1.0f));
  };
  for (const GlyphQuad& q : block.quads) {
    const TextVertex a{world(q.min), q.uvMin, t.color};
    const TextVertex b{world({q.max.x, q.min.y}), {q.uvMax.x, q.uvMin.y}, t.color};
    const TextVertex c{world(q.max), q.uvMax, t.color};
    const TextVertex d{world({q.min.x, q.max.y}), {q.uvMin.x, q.uvMax.y}, t.color};
    text_vertices_.insert(text_vertices_.end(), {a, b, c, a, c, d});
  }
}

void GlRenderer::SetSceneUniforms(const gl::Shader& s, const glm::mat4& vp, const glm::vec3& eye,
                                  uint32_t lights) {
  glUseProgram(s.id());
  glUniformMatrix4fv(s.Uniform("uViewProjection"), 1, GL_FALSE, &vp[0][0]);
  glUniform3fv(s.Uniform("uCamera"), 1, &eye.x);
  const RenderSettings& rs = Settings();
  glUniform3fv(s.Uniform("uAmbient"), 1, &rs.ambientColor.x);
  glUniform3fv(s.Uniform("uFogColor"), 1, &rs.fogColor.x);
  glUniform1f(s.Uniform("uFogDensity"), rs.fogDensity);
  glUniform1f(s.Uniform("uVignette"), rs.vignette);
  glUniform1i(s.Uniform("uTexture"), 0);
  const FrameLights& f = frameLights_;
  glUniform3fv(s.Uniform("uMoonDirection"), 1, &f.moonDirection.x);
  glUniform3fv(s.Uniform("uMoonColor"), 1, &f.moonColor.x);
  glm::vec4 position[kMaxLights], color[kMaxLights], direction[kMaxLights];
  int n = 0;
  for (int i = 0; i < f.count; ++i) {
    if (!(lights & (1u << i))) continue;
    position[n] = f.position[i];
    color[n] = f.color[i];
    direction[n] = f.direction[i];
    ++n;
  }
  if (n > 0) {
    glUniform4fv(s.Uniform("uLightPosition"), n, &position[0].x);
    glUniform4fv(s.Uniform("uLightColor"), n, &color[0].x);
    glUniform4fv(s.Uniform("uLightDirection"), n, &direction[0].x);
  }
}

void GlRenderer::InstanceAttributes(size_t first) {
  const size_t base = first * sizeof(Instance);
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(GLuint(3 + i));
    glVertexAttribPointer(GLuint(3 + i), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          (void*)(base + offsetof(Instance, model) + sizeof(glm::vec4) * size_t(i)));
    glVertexAttribDivisor(GLuint(3 + i), 1);
  }
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + offsetof(Instance, color)));
  glVertexAttribDivisor(7, 1);
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + offsetof(Instance, params)));
  glVertexAttribDivisor(8, 1);
  for (int i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(GLuint(9 + i));
    glVertexAttribPointer(GLuint(9 + i), 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          (void*)(base + offsetof(Instance, normal) + sizeof(glm::vec3) * size_t(i)));
    glVertexAttribDivisor(GLuint(9 + i), 1);
  }
}

void GlRenderer::DrawInstances(GpuMesh& mesh, const std::vector<Instance>& instances, GLuint texture,
                               const std::vector<uint32_t>* parts) {
  if (instances.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
  auto draw = [&](GLsizei indices, size_t firstIndex, size_t count) {
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, (void*)(firstIndex * sizeof(uint32_t)),
                            GLsizei(count));
    ++stats_.drawCalls;
    stats_.triangles += (long long)(indices / 3) * (long long)count;
  };
  // Whole instances go out together; one drawn in parts breaks the run, so that the order of
  // drawing, and with it the picture, stays the same.
  size_t first = 0;
  auto flushWhole = [&](size_t end) {
    if (end == first) return;
    InstanceAttributes(first);
    draw(mesh.indexCount, 0, end - first);
  };
  for (size_t i = 0; parts && i < instances.size(); ++i) {
    const uint32_t p = (*parts)[i];
    if (p == kWhole) continue;
    flushWhole(i);
    InstanceAttributes(i);
    for (uint32_t r = p; runs_[r].count > 0; ++r) draw(GLsizei(runs_[r].count * 3), size_t(runs_[r].first) * 3, 1);
    first = i + 1;
  }
  flushWhole(instances.size());
  stats_.instances += int(instances.size());
}

void GlRenderer::DrawBatches(Batches& batches, bool frontToBack, const glm::mat4& vp, const glm::vec3& eye) {
  const gl::Shader* current = nullptr;
  uint32_t currentLights = 0;
  DrawOrder(batches, frontToBack, drawOrder_, sortOrder_, sorted_);
  for (auto* entry : drawOrder_) {
    const BatchKey& key = entry->first;
    GpuMesh* m = MeshFor(key.mesh);
    if (!m) continue;
    // Only the lamps that reach the batch: a vertex's light loop costs per lamp.
    const uint32_t lights = entry->second.lights;
    const gl::Shader& program = MeshProgram(std::popcount(lights), !key.texture.empty());
    if (&program != current || lights != currentLights) SetSceneUniforms(program, vp, eye, lights);
    current = &program;
    currentLights = lights;
    DrawInstances(*m, entry->second.instances, textures_.Surface(key.texture), &entry->second.parts);
  }
}

void GlRenderer::Prepare(const World& world, glm::ivec2 size) {
  prepared_stats_ = RenderStats{};
  View& v = view_;
  v.world = &world;
  v.size = size;
  v.scaled = glm::max(glm::ivec2(glm::vec2(size) * renderScale_), glm::ivec2(1));
  v.camera = Camera::Rendering(world);
  v.covered = gl::UiPass::Bands{};
  prepared_ = true;
  if (!v.camera) return;
  if (v.scaled == size) v.covered = ui_.OpaqueBands(world, size);
  const float aspect = float(v.scaled.x) / float(std::max(v.scaled.y, 1));
  const glm::mat4 projection = v.camera->ProjectionMatrix(aspect);
  v.viewProjection = projection * v.camera->ViewMatrix();
  v.eye = v.camera->transform().position();
  v.forward = v.camera->transform().forward();
  v.pixelsPerUnit = projection[1][1] * float(v.scaled.y) * 0.5f;
  Collect(world, Frustum(v.viewProjection), v.viewProjection, v.eye, aspect);
}

void GlRenderer::Render(const World& world, glm::ivec2 size) {
  if (!ready_) Init();
  if (!prepared_ || view_.world != &world || view_.size != size) Prepare(world, size);
  prepared_ = false;
  stats_ = prepared_stats_;
  const Camera* camera = view_.camera;
  const glm::ivec2 scaled = view_.scaled;
  const bool offscreen = camera && scaled != size;
  if (offscreen) {
    PrepareTarget(scaled);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
  }
  if (camera) {
    DrawScene(offscreen ? scaled : size);
  } else {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (offscreen) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, size.x, size.y);
  ui_.Draw(world, size, textures_, stats_, overlay_);
  layouts_.EndFrame();
  // A software rasteriser starts on the frame now, while the frame loop prepares the next one;
  // without it, it would wait for the swap.
  glFlush();
}

void GlRenderer::FrameDone() {
#if defined(__EMSCRIPTEN__)
  // A browser presents and paces the frames itself, and WebGL cannot wait on a fence.
  return;
#endif
  // Wait for the frame before this one, so the driver never holds more than one frame ahead.
  if (lastFrame_) {
    glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1000000000));
    glDeleteSync(lastFrame_);
  }
  lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void GlRenderer::DrawScene(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  const glm::mat4& vp = view_.viewProjection;
  const glm::vec3& eye = view_.eye;
  const glm::vec4& fog = Settings().fogColor;
  glClearColor(fog.r, fog.g, fog.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0);
  // What the interface covers with opaque bars (the letterbox of a cutscene) is not drawn: a
  // software rasteriser would shade it only for the bars to paint over it.
  const gl::UiPass::Bands& covered = view_.covered;
  const bool scissor = covered.top > 0 || covered.bottom > 0;
  if (scissor) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, covered.bottom, size.x, std::max(0, size.y - covered.top - covered.bottom));
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our left-handed world reaches GL through a mirrored view, so outward faces wind clockwise.
  glFrontFace(GL_CW);
  DrawBatches(opaque_, true, vp, eye);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  if (!blobs_.empty()) {
    SetSceneUniforms(blob_, vp, eye);
    DrawInstances(blobDisc_, blobs_, textures_.White());
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  DrawBatches(transparent_, false, vp, eye);

  if (!text_vertices_.empty()) {
    glDisable(GL_CULL_FACE);
    SetSceneUniforms(text_, vp, eye);
    glBindTexture(GL_TEXTURE_2D, textures_.FontAtlas());
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(text_vertices_.size() * sizeof(TextVertex)), text_vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(text_vertices_.size()));
    ++stats_.drawCalls;
    stats_.triangles += (long long)(text_vertices_.size() / 3);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

bool GlRenderer::Screenshot(const std::string& file, glm::ivec2 size) {
  ImageRgba image;
  image.width = size.x;
  image.height = size.y;
  image.pixels.resize(size_t(size.x) * size_t(size.y) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL rows start at the bottom; PNG rows at the top.
  const size_t row = size_t(size.x) * 4;
  std::vector<uint8_t> flipped(image.pixels.size());
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&image.pixels[size_t(size.y - 1 - y) * row], row, &flipped[size_t(y) * row]);
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  image.pixels = std::move(flipped);
  return SavePng(file, image);
}

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace mv
