// Text fit: how large a text may grow inside its box.
//
// The player's interface text size (100 %, 125 %, 150 %) asks every text for `wanted` = its own
// size times the choice. A text gets the largest size from its own `base` up to `wanted` whose
// lines (wrapped at the box's width) fit the box, so a larger choice never pushes a text out of
// its frame; a text that does not fit even at its own size keeps that size, as before.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace mv {

float FitTextSize(const std::string& utf8, float base, float wanted, glm::vec2 box, bool bold);

}  // namespace mv

namespace mv {

// The fitted size of each drawn text, kept while its text, sizes and box stay the same (the
// search lays a text out several times), dropped for texts not drawn in a frame.
class TextFitCache {
 public:
  float Get(const void* owner, const std::string& utf8, float base, float wanted, glm::vec2 box, bool bold);
  void EndFrame();

 private:
  struct Entry {
    std::string text;
    float base = 0.0f, wanted = 0.0f, size = 0.0f;
    glm::vec2 box{0.0f};
    bool bold = false;
    bool used = false;
  };
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace mv
