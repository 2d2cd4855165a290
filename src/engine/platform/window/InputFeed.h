// InputFeed: SDL events into the game's input state (engine/ui/Input.h).
//
//   fingers           pointer events with ids 0, 1, 2, ... (the lowest free id when a finger
//                     goes down), so the joystick thumb and the look thumb work at once
//   left mouse button the pointer (id -1): down, drag, up
//   right mouse drag  the look field (pixels moved)
//   WASD / arrows     the joystick vector; the gamepad's left stick adds to it
//   gamepad right stick  the look field, at kStickLookSpeed pixels per second at full tilt
//   Escape, gamepad start  the Back key; the window losing focus the FocusLost key
//   gamepad A            a press in the middle of the view (under the look dot)
//   captured mouse       (when the game asks for it) moving looks, a left click is a press in
//                        the middle of the view; holding the right button frees the pointer
//                        meanwhile, to click the icons
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <set>

union SDL_Event;
struct _SDL_GameController;

namespace mv::platform {

class InputFeed {
 public:
  static constexpr float kStickLookSpeed = 900.0f;
  static constexpr float kStickDeadZone = 0.15f;

  ~InputFeed();
  // `screen` is the framebuffer size; `pointScale` turns window points into its pixels.
  void Handle(const SDL_Event& e, glm::vec2 screen, glm::vec2 pointScale);
  // After the frame's events: the joystick vector and the sticks' look movement.
  void EndOfEvents(float dt);
  // The mouse is captured now: the game asks for it and the right button does not free it.
  bool Captured() const;

 private:
  int FingerSlot(long long fingerId, bool create);

  std::map<long long, int> fingers_;  // SDL finger id -> pointer id
  std::set<int> keys_;                // held SDL keycodes
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  bool centreHeld_ = false;   // a captured left click held
  bool padUseHeld_ = false;
  _SDL_GameController* pad_ = nullptr;
};

// The joystick vector of held keys (x right, y forward), from SDL keycodes.
glm::vec2 KeyAxis(const std::set<int>& held);

}  // namespace mv::platform
