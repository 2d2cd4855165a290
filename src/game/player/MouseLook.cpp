/*
 * Keeps a target rotation for the body and one for the camera, adds each frame's look movement to
 * them, and writes them to the two transforms at once or smoothed. Init has to run first, because
 * the targets otherwise start from the identity rotation and not from the pose in the scene. The
 * settings are registered through a small visitor that renames them on the way.
 */
#include "game/player/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/PlayerSettings.h"

namespace mv::game {

namespace {
// Field names under the controller; the visitor keeps the pointers it is given.
class Prefixed final : public FieldVisitor {
 public:
  // Passes each field on by reference to the wrapped visitor, with only the name changed: "smooth"
  // arrives there as "m_MouseLook.smooth".
  explicit Prefixed(FieldVisitor& inner) : inner_(inner) {}
  void Field(const char* n, int& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, float& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, bool& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, std::string& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, glm::vec2& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, glm::vec3& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, glm::vec4& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, Ref<GameObject>& v, const ComponentType* t) override { inner_.Field(Name(n), v, t); }
  void Field(const char* n, std::vector<Ref<GameObject>>& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, ResourceRef& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, std::vector<ResourceRef>& v) override { inner_.Field(Name(n), v); }
  void Field(const char* n, std::vector<std::string>& v) override { inner_.Field(Name(n), v); }

 private:
  const char* Name(const char* n) {
    names_.push_back("m_MouseLook." + std::string(n));
    return names_.back().c_str();
  }
  FieldVisitor& inner_;
  std::vector<std::string> names_;
};
}  // namespace

// The two target rotations are not registered; they get their values from Init and LookRotation.
void MouseLook::Fields(FieldVisitor& outer) {
  Prefixed v(outer);
  v("clampVerticalRotation", clampVerticalRotation);
  v("MinimumX", MinimumX);
  v("MaximumX", MaximumX);
  v("smooth", smooth);
  v("smoothTime", smoothTime);
  v("lockCursor", lockCursor);
  v("m_cursorIsLocked", m_cursorIsLocked);
  v("LookAxis", LookAxis);
}

// LookRotation builds on these targets and does not read a turn back from the transforms, so after
// other code rotates the player or camera, Init must run again or the old direction returns.
void MouseLook::Init(const Transform& character, const Transform& camera) {
  m_CharacterTargetRot = character.localRotation();
  m_CameraTargetRot = camera.localRotation();
}

// Dividing by w leaves x as the tangent of half the pitch and cancels the quaternion's length, so
// the non-unit result does not grow from frame to frame. With the default limits, a pitch of 100
// degrees gives x = tan 50 = 1.19, is clamped to 90, and comes back as x = tan 45 = 1 with w = 1.
glm::quat MouseLook::ClampRotationAroundXAxis(glm::quat q) const {
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  float angleX = 2.0f * glm::degrees(std::atan(q.x));
  angleX = std::clamp(angleX, MinimumX, MaximumX);
  q.x = std::tan(glm::radians(0.5f * angleX));
  return q;
}

void MouseLook::LookRotation(Transform& character, Transform* camera, float sensitivity, float dt) {
  const float yRot = LookAxis.x * sensitivity;
  // The player's "invert look": moving up looks down, as some pilots and pad players prefer.
  const float xRot = LookAxis.y * sensitivity * (platform::Options::Get().invertLook ? -1.0f : 1.0f);
  // Multiplying on the right turns about the object's own axis. LookAxis is already one frame's
  // movement, so it is not scaled by dt: 5 units at sensitivity 2 turn the body 10 degrees.
  m_CharacterTargetRot = m_CharacterTargetRot * glm::angleAxis(glm::radians(yRot), glm::vec3(0, 1, 0));
  m_CameraTargetRot = m_CameraTargetRot * glm::angleAxis(glm::radians(-xRot), glm::vec3(1, 0, 0));
  if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);
  if (smooth) {
    // The share of the remaining turn made this frame: smoothTime 5 and dt 0.02 give 0.1. The
    // clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(smoothTime * dt, 0.0f, 1.0f);
    character.SetLocalRotation(glm::slerp(character.localRotation(), m_CharacterTargetRot, t));
    if (camera) camera->SetLocalRotation(glm::slerp(camera->localRotation(), m_CameraTargetRot, t));
  } else {
    character.SetLocalRotation(m_CharacterTargetRot);
    if (camera) camera->SetLocalRotation(m_CameraTargetRot);
  }
}

}  // namespace mv::game
