/*
 * Implements the renderer interface without drawing, so callers can run the same code with no
 * graphics output.
 */
#include "engine/render/Renderer.h"

namespace mv {
namespace {

class NullRenderer final : public Renderer {
 public:
  void Render(const World&, glm::ivec2) override {}
  // Reports failure each time, since no image is written.
  bool Screenshot(const std::string&, glm::ivec2) override { return false; }
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace mv
