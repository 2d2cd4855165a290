/*
 * Turns queued pointer events into calls on interface handlers, tap hooks on scene objects and the
 * touch list in Input. PreUpdate empties the queue and passes each event to Down, Move or Up,
 * which share one state per pointer id in pointers_. Down creates that state, Move and Up ignore a
 * pointer without one, and Up only marks it released, so that it lasts until the next PreUpdate.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace mv {
namespace {

// Climbs from the element to the nearest object with a handler, so a press on a button's label
// reaches the button. `owner` is the same object as a Component, which a Ref can hold.
PointerHandler* HandlerFor(GameObject* element, Component** owner) {
  for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->gameObject().components()) {
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
        *owner = c.get();
        return h;
      }
    }
  }
  *owner = nullptr;
  return nullptr;
}

// Depth-first in draw order: the last hit is the top-most element.
void HitTest(GameObject& o, glm::vec2 p, GameObject*& top) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget && ScreenRect(o).Contains(p)) top = &o;
  }
  // Children are tested even when the parent was missed, so one that sticks out of its parent can
  // still be hit.
  for (Transform* child : o.transform().children()) HitTest(child->gameObject(), p, top);
}

template <class F>
void ForTapComponents(GameObject& o, F&& f) {
  // Collected first, because a hook may add or destroy components while the object's list is being
  // walked.
  std::vector<Ref<Component>> targets;
  for (auto& c : o.components())
    if (c->Hooks() & kHookTap) targets.emplace_back(c.get());
  // Each is tested again just before its call, as an earlier hook may have destroyed or disabled
  // it.
  for (auto& r : targets)
    if (Component* c = r.Get(); c && c->IsActiveAndEnabled() && c->Started()) f(*c);
}

}  // namespace

void DeliverTapBegin(GameObject& o) {
  ForTapComponents(o, [](Component& c) { c.OnTapBegin(); });
}
void DeliverTapEnd(GameObject& o) {
  ForTapComponents(o, [](Component& c) { c.OnTapEnd(); });
}

EventSystem* EventSystem::Current() {
  World* w = World::Current();
  return w ? w->GetSystem<EventSystem>() : nullptr;
}

GameObject* EventSystem::RaycastUI(glm::vec2 p) const {
  GameObject* top = nullptr;
  for (GameObject* root : World::Current()->Roots())
    if (root->GetComponent<Canvas>()) HitTest(*root, p, top);
  return top;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  for (auto& [id, s] : pointers_)
    if ((pointerId == kAnyPointer || id == pointerId) && s.overUi) return true;
  return false;
}

// Tests only the element's centre. A label on a button doesn't cover the button, and where nothing
// is hit the answer is false.
bool EventSystem::IsCovered(const GameObject& element) const {
  GameObject* top = RaycastUI(ScreenRect(element).center());
  return top && !top->transform().IsChildOf(element.transform());
}

GameObject* EventSystem::ElementFor(const PointerEvent& e) const {
  // A forced event brings its own target and skips the hit test; if that object is gone, the event
  // counts as off the interface.
  if (e.forceUi) return e.uiTarget.Get();
  return RaycastUI(e.position);
}

void EventSystem::TrackTouch(const PointerEvent& e) {
  // Negative ids are the mouse, which has a position but no entry among the touches.
  if (e.pointerId < 0) {
    Input::SetMousePosition(e.position);
    return;
  }
  // A copy, changed here and handed back whole at the end.
  auto touches = Input::Touches();
  auto it = std::find_if(touches.begin(), touches.end(),
                         [&](const Touch& t) { return t.fingerId == e.pointerId; });
  if (e.kind == PointerEvent::Kind::Up) {
    if (it != touches.end()) touches.erase(it);
  } else if (it != touches.end()) {
    it->position = e.position;
  } else {
    touches.push_back({e.pointerId, e.position});
  }
  Input::SetTouches(std::move(touches));
}

void EventSystem::PreUpdate() {
  for (auto it = pointers_.begin(); it != pointers_.end();)
    it = it->second.released ? pointers_.erase(it) : std::next(it);
  for (const PointerEvent& e : Input::TakePointerEvents()) {
    // Comes before the dispatch, so handlers that read Input find this event already counted.
    TrackTouch(e);
    switch (e.kind) {
      case PointerEvent::Kind::Down: Down(e); break;
      case PointerEvent::Kind::Move: Move(e); break;
      case PointerEvent::Kind::Up: Up(e); break;
    }
  }
}

void EventSystem::Down(const PointerEvent& e) {
  PointerState& s = pointers_[e.pointerId];
  // A release and a new press in one frame find the old state still here; without the reset its
  // released mark would remove the new press at the next PreUpdate.
  s = PointerState{};
  s.position = s.pressPosition = e.position;
  GameObject* element = ElementFor(e);
  s.overUi = element != nullptr;
  Component* owner = nullptr;
  PointerHandler* h = HandlerFor(element, &owner);
  // Selects the handler's object rather than the label that was hit, or nothing when the press
  // missed the interface.
  selected_ = Ref<GameObject>(owner ? &owner->gameObject() : element);
  PointerData data{e.pointerId, e.position, e.position};
  if (h) {
    s.handler = Ref<Component>(owner);
    h->OnPointerDown(data);
  }
  // The scene hears the press after the UI, in the same frame.
  GameObject* target = e.forceScene ? e.sceneTarget.Get() : (picker_ ? picker_(e.position) : nullptr);
  if (target && target->activeInHierarchy() && (!tapTest_ || tapTest_(*target))) {
    pointers_[e.pointerId].tapObject = Ref<GameObject>(target);
    DeliverTapBegin(*target);
  } else if (target) {
    Log::Debug("input: {} takes no taps", target->name());
  }
}

void EventSystem::Move(const PointerEvent& e) {
  auto it = pointers_.find(e.pointerId);
  if (it == pointers_.end()) return;
  it->second.position = e.position;
  // A forced pointer keeps the answer it got in Down, since its position need not lie on its
  // target.
  if (!e.forceUi) it->second.overUi = RaycastUI(e.position) != nullptr;
  // Drags go to the handler that took the press, even after the pointer has left it.
  if (Component* c = it->second.handler.Get())
    dynamic_cast<PointerHandler*>(c)->OnDrag({e.pointerId, e.position, it->second.pressPosition});
}

void EventSystem::Up(const PointerEvent& e) {
  auto it = pointers_.find(e.pointerId);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  s.position = e.position;
  GameObject* element = ElementFor(e);
  s.overUi = element != nullptr;
  const PointerData data{e.pointerId, e.position, s.pressPosition};
  if (Component* c = s.handler.Get()) {
    auto* h = dynamic_cast<PointerHandler*>(c);
    h->OnPointerUp(data);
    Component* upOwner = nullptr;
    HandlerFor(element, &upOwner);
    // A click needs the release on the handler that took the press: pressing A and sliding to B
    // gives A only OnPointerUp. The Ref is asked again because OnPointerUp may have destroyed it.
    if (upOwner == c && s.handler.Get()) h->OnPointerClick(data);
  }
  // The pointer stays known (and over-UI) until the next frame, so tap handlers can ask.
  s.released = true;
  // The end goes to the object whose tap began, wherever the pointer is now.
  if (GameObject* target = pointers_[e.pointerId].tapObject.Get())
    if (target->activeInHierarchy()) DeliverTapEnd(*target);
}

void EventSystem::PostUpdate() {
  // Look movement and key presses are per frame: whatever the mouse, a stick, the keys or a
  // script added is used up now.
  Input::ClearFrameDeltas();
}

void EventSystem::OnSceneUnloaded() {
  // A finger still held has no state after this, so its moves and release reach no handler until
  // it presses again.
  pointers_.clear();
  // A scene that wants the mouse captured asks again.
  Input::SetPointerCaptured(false);
  selected_.Reset();
}

}  // namespace mv
