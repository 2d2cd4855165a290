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

  static void Reset();
};

}  // namespace mv
