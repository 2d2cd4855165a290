// ShowcasePatrol: walks its object back and forth between two points at `speed` metres per
// second, facing where it goes, with the animator flag `flag` on (the showcase's character;
// the game's pursuers walk on the navigation mesh instead).
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv::app {

class ShowcasePatrol : public Component {
  MV_COMPONENT(ShowcasePatrol)
  glm::vec3 pointA{0.0f};
  glm::vec3 pointB{0.0f, 0.0f, 2.0f};
  float speed = 0.8f;
  std::string flag = "walk";

  void Fields(FieldVisitor& v) override {
    v("pointA", pointA);
    v("pointB", pointB);
    v("speed", speed);
    v("flag", flag);
  }
  void Start() override;
  void Update() override;

 private:
  bool towardsB_ = true;
};

}  // namespace mv::app
