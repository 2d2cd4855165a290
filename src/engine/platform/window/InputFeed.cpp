/*
 * Translates SDL events into calls on the shared Input state. Handle takes one event at a time:
 * pointer events, presses and mouse look go on at once, while held keys are only recorded.
 * EndOfEvents runs after the frame's events and turns those keys and the pad's sticks into one
 * joystick vector and a look movement. Captured decides how the mouse is read, as a pointer on the
 * screen or as look movement with presses in the centre. The held flags let a press or release
 * through only when the state changes.
 */
#include "engine/platform/window/InputFeed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Input.h"

namespace mv::platform {
namespace {

// SDL axes run from -32768 to 32767, so the lowest value falls just below -1 and needs the clamp.
// Values outside the dead zone are not rescaled: a tilt of 0.1 gives 0, one of 0.2 stays 0.2.
float StickValue(_SDL_GameController* pad, SDL_GameControllerAxis axis) {
  const float v = float(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  return std::abs(v) < InputFeed::kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

void Pointer(PointerEvent::Kind kind, int id, glm::vec2 position) {
  PointerEvent e;
  e.kind = kind;
  e.pointerId = id;
  e.position = position;
  Input::QueuePointer(e);
}

}  // namespace

// Opposite keys cancel out, and W held together with the up arrow still counts as 1, not 2.
glm::vec2 KeyAxis(const std::set<int>& held) {
  auto on = [&](int a, int b) { return held.count(a) || held.count(b) ? 1.0f : 0.0f; };
  return {on(SDLK_d, SDLK_RIGHT) - on(SDLK_a, SDLK_LEFT), on(SDLK_w, SDLK_UP) - on(SDLK_s, SDLK_DOWN)};
}

InputFeed::~InputFeed() {
  if (pad_) SDL_GameControllerClose(pad_);
}

// Returns -2 for a finger not seen going down, since -1 is the mouse's id. With fingers on 0 and
// 1, lifting the first frees 0, and the next finger down gets 0 again while the other keeps 1.
int InputFeed::FingerSlot(long long fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!create) return -2;
  auto taken = [&](int slot) {
    for (auto& [finger, s] : fingers_)
      if (s == slot) return true;
    return false;
  };
  int slot = 0;
  while (taken(slot)) ++slot;
  fingers_[fingerId] = slot;
  return slot;
}

void InputFeed::Handle(const SDL_Event& e, glm::vec2 screen, glm::vec2 pointScale) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so 0.5 on a 1920 pixel wide screen
      // is 960; the mouse comes in points and needs pointScale instead.
      const glm::vec2 p(e.tfinger.x * screen.x, e.tfinger.y * screen.y);
      const bool down = e.type == SDL_FINGERDOWN;
      const int id = FingerSlot(e.tfinger.fingerId, down);
      if (id < 0) break;
      Pointer(down ? PointerEvent::Kind::Down
                   : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up : PointerEvent::Kind::Move,
              id, p);
      // The slot is freed only after the Up event has gone out under its id.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events SDL makes from touches are dropped, as the finger cases already handle those
      // touches.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = glm::vec2(float(e.button.x), float(e.button.y)) * pointScale;
      if (e.button.button == SDL_BUTTON_RIGHT) rightHeld_ = down;
      if (Captured() && e.button.button == SDL_BUTTON_LEFT) {
        // Captured, the mouse has no place on the screen: a click uses what lies under the dot.
        if (down != centreHeld_) Input::QueueCentrePress(down);
        centreHeld_ = down;
      } else if (e.button.button == SDL_BUTTON_LEFT && down != leftHeld_) {
        leftHeld_ = down;
        Pointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, -1, p);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const glm::vec2 p = glm::vec2(float(e.motion.x), float(e.motion.y)) * pointScale;
      if (Captured()) {
        // Only the relative movement is used here; the mouse position and the drag are left alone
        // while captured.
        Input::AddLookDelta(glm::vec2(float(e.motion.xrel), float(e.motion.yrel)) * pointScale);
        break;
      }
      Input::SetMousePosition(p);
      if (leftHeld_) Pointer(PointerEvent::Kind::Move, -1, p);
      // With the mouse captured, the right button frees the pointer for the icons: no look.
      if (rightHeld_ && !Input::PointerCaptured())
        Input::AddLookDelta(glm::vec2(float(e.motion.xrel), float(e.motion.yrel)) * pointScale);
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) keys_.insert(e.key.keysym.sym);
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Input::PressKey(Input::Key::Back);
      break;
    case SDL_KEYUP:
      keys_.erase(e.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      // Keys and buttons released while the window was not listening would stick.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        keys_.clear();
        rightHeld_ = false;
        // Closes a centre press still open, so the game gets a release for it.
        if (centreHeld_) Input::QueueCentrePress(false);
        centreHeld_ = false;
        Input::PressKey(Input::Key::FocusLost);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START && down) Input::PressKey(Input::Key::Back);
      // The use button works on what lies under the dot, as a tap there does.
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A && down != padUseHeld_) {
        padUseHeld_ = down;
        Input::QueueCentrePress(down);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Only one pad is used at a time; another one added while it is open is ignored. Here which
      // is a device index, but in the removal event it is an instance id, hence the lookup there.
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      Input::SetPadConnected(pad_ != nullptr);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        Input::SetPadConnected(false);
      }
      break;
    default:
      break;
  }
}

bool InputFeed::Captured() const { return Input::PointerCaptured() && !rightHeld_; }

void InputFeed::EndOfEvents(float dt) {
  glm::vec2 axis = KeyAxis(keys_);
  if (pad_) {
    // Stick up is negative in SDL; forward is positive for the game.
    axis += glm::vec2(StickValue(pad_, SDL_CONTROLLER_AXIS_LEFTX), -StickValue(pad_, SDL_CONTROLLER_AXIS_LEFTY));
    const glm::vec2 look(StickValue(pad_, SDL_CONTROLLER_AXIS_RIGHTX), StickValue(pad_, SDL_CONTROLLER_AXIS_RIGHTY));
    // Scaled by dt because a held stick sends no steady stream of events: full tilt for 1/60 s
    // moves the look by 15 pixels.
    Input::AddLookDelta(look * kStickLookSpeed * dt);
  }
  const float len = glm::length(axis);
  // W and D give (1, 1), cut to about (0.71, 0.71) so diagonals are no faster; shorter vectors
  // keep their length, so a half-tilted stick stays at half.
  Input::SetAxisOverride(len > 1.0f ? axis / len : axis);
}

}  // namespace mv::platform
