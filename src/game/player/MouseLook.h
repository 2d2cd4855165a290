// MouseLook: the look state the player's controller owns (not a component). The touch field's
// movement turns the player object about the vertical axis and the camera about its sideways
// axis, the camera's pitch clamped by the half-angle rule below.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"

namespace mv {
class Transform;
}

namespace mv::game {

class MouseLook {
 public:
  bool clampVerticalRotation = true;
  float MinimumX = -90.0f;
  float MaximumX = 90.0f;
  bool smooth = false;
  float smoothTime = 5.0f;
  bool lockCursor = true;
  glm::quat m_CharacterTargetRot{1, 0, 0, 0};
  glm::quat m_CameraTargetRot{1, 0, 0, 0};
  bool m_cursorIsLocked = true;
  glm::vec2 LookAxis{0.0f};  // this frame's touch movement, written by MoveScript

  // Registered under the controller as "m_MouseLook.<field>".
  void Fields(FieldVisitor& v);
  void Init(const Transform& character, const Transform& camera);
  // `camera` may be null: the body still turns.
  void LookRotation(Transform& character, Transform* camera, float sensitivity, float dt);
  // Clamps the rotation's angle about its x axis: divide by w, angle = 2 atan(x), clamp, x = tan.
  glm::quat ClampRotationAroundXAxis(glm::quat q) const;
};

}  // namespace mv::game
