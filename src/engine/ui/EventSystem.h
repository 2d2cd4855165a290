// EventSystem: the frame's input stage. At the start of each frame it dispatches the queued
// pointer events, first to the user interface, then as taps to scene objects:
//   - the top-most raycast-target element under the pointer takes the press; the event goes to
//     the nearest PointerHandler on it or its parents, which becomes the selected element;
//   - down and up on the same handler is a click;
//   - independently of the UI, a press goes to the scene object under the pointer (OnTapBegin)
//     and its release to the same object (OnTapEnd), wherever the finger is by then. Taps reach
//     scene objects under UI elements too; game code asks IsPointerOverUI() to filter them.
// Scripted events may name their UI element and scene object instead of being picked.
#pragma once

#include <functional>
#include <map>

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

namespace mv {

class EventSystem : public System {
 public:
  // The EventSystem of the current World, or null when it has none.
  static EventSystem* Current();

  void PreUpdate() override;
  void PostUpdate() override;
  void OnSceneUnloaded() override;

  GameObject* selected() const { return selected_.Get(); }
  // Whether a pointer (any, or the given one) is over a user-interface element.
  bool IsPointerOverUI(int pointerId = kAnyPointer) const;
  // The top-most active raycast target under a screen position, or null.
  GameObject* RaycastUI(glm::vec2 screenPosition) const;
  // Whether something else lies over the middle of an element (a panel that blocks the
  // screen): the keys and a gamepad, which reach the joystick without a pointer, are then held
  // back as a finger would be.
  bool IsCovered(const GameObject& element) const;

  // The tap path's two hooks, both set where the runtime is composed (app/bootstrap's
  // WireTapPath), since picking needs the renderer's camera and physics' colliders, which this
  // module does not know.
  // The scene object under a screen position (a ray from the rendering camera to the first
  // collider); unset, nothing is picked.
  using ScenePicker = std::function<GameObject*(glm::vec2 screenPosition)>;
  void SetScenePicker(ScenePicker p) { picker_ = std::move(p); }
  // Whether an object can take taps (shown and with a collider); unset, every shown object can.
  using TapTest = std::function<bool(GameObject&)>;
  void SetTapTest(TapTest t) { tapTest_ = std::move(t); }

  static constexpr int kAnyPointer = -1000;

 private:
  struct PointerState {
    Ref<Component> handler;      // the UI handler that took the press
    Ref<GameObject> tapObject;   // the scene object that took the press
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool overUi = false;
    bool released = false;
  };

  void Down(const PointerEvent& e);
  void Move(const PointerEvent& e);
  void Up(const PointerEvent& e);
  GameObject* ElementFor(const PointerEvent& e) const;
  void TrackTouch(const PointerEvent& e);

  std::map<int, PointerState> pointers_;
  Ref<GameObject> selected_;
  ScenePicker picker_;
  TapTest tapTest_;
};

// Calls OnTapBegin / OnTapEnd on the components of an object that take taps.
void DeliverTapBegin(GameObject& o);
void DeliverTapEnd(GameObject& o);

}  // namespace mv
