// Input: the state the platform layer (SDL events) or a scenario script feeds in, read by the
// frame's input stage (EventSystem) and by game components.
//
// Screen positions are pixels from the top-left corner of the window. Pointer events queue up
// and are dispatched at the start of the next frame, as on a device.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace mv {

class GameObject;

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int pointerId = 0;        // a finger's index; -1 for the mouse
  glm::vec2 position{0.0f};
  // Scripted taps name their targets instead of relying on picking:
  bool forceUi = false;            // use `uiTarget` (or no element when it is empty)
  Ref<GameObject> uiTarget;
  bool forceScene = false;         // use `sceneTarget` (or no scene object when it is empty)
  Ref<GameObject> sceneTarget;
};

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
};

class Input {
 public:
  static void QueuePointer(const PointerEvent& e);
  static std::vector<PointerEvent> TakePointerEvents();

  // Current touches in the order they went down (a look field reads "the touch at index i").
  static const std::vector<Touch>& Touches();
  static void SetTouches(std::vector<Touch> touches);
  static glm::vec2 MousePosition();
  static void SetMousePosition(glm::vec2 p);

  // Joystick vector from keys, a gamepad stick or a script (x sideways, y forward, each -1..1);
  // the on-screen joystick reports it when no finger holds the stick.
  static glm::vec2 AxisOverride();
  static void SetAxisOverride(glm::vec2 v);
  // Look movement in pixels for this frame from the mouse or a gamepad, added by the look field.
  static glm::vec2 LookDelta();
  static void AddLookDelta(glm::vec2 d);
  static void ClearFrameDeltas();

  static glm::vec2 ScreenSize();
  static void SetScreenSize(glm::vec2 size);

  // The game's own keys pressed this frame, from the keyboard, a gamepad, the window or a
  // script; used up at the end of the frame like the look movement. Back: Escape or the
  // gamepad's start button. FocusLost: the window lost the keyboard focus.
  enum class Key { Back, FocusLost };
  static void PressKey(Key key);
  static bool KeyPressed(Key key);

  // The pointer id of a press in the middle of the view: a click under the look dot while the
  // mouse is captured, or the gamepad's use button. It takes the same way as a tap there.
  static constexpr int kCentrePointer = -3;
  static void QueueCentrePress(bool down);
  // Whether the game wants the mouse captured in the window (mouse look); the window obeys.
  static bool PointerCaptured();
  static void SetPointerCaptured(bool captured);
  static bool PadConnected();
  static void SetPadConnected(bool connected);

  static void Reset();
};

}  // namespace mv
