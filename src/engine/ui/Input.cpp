/*
 * Keeps one process-wide record that the input setters write and the frame's consumers read back.
 * Pointer events pile up until one take empties the queue, while positions, touches and the axis
 * hold their last value until overwritten. Look movement and key bits build up until
 * ClearFrameDeltas, which therefore has to come after their readers.
 */
#include "engine/ui/Input.h"

namespace mv {
namespace {

struct State {
  std::vector<PointerEvent> queue;
  std::vector<Touch> touches;
  glm::vec2 mouse{0.0f};
  glm::vec2 axis{0.0f};
  glm::vec2 look{0.0f};
  glm::vec2 screen{1280.0f, 720.0f};
  unsigned keys = 0;  // bits of Input::Key
  bool captured = false;
  bool pad = false;
};

// Back gives 1 and FocusLost gives 2, so both pressed make keys 3.
unsigned Bit(Input::Key key) { return 1u << unsigned(key); }

State& S() {
  static State s;
  return s;
}

}  // namespace

void Input::QueuePointer(const PointerEvent& e) { S().queue.push_back(e); }
std::vector<PointerEvent> Input::TakePointerEvents() {
  // The swap empties the shared queue before the caller handles anything, so an event queued
  // during dispatch waits for the next take.
  std::vector<PointerEvent> out;
  out.swap(S().queue);
  return out;
}
const std::vector<Touch>& Input::Touches() { return S().touches; }
void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }
glm::vec2 Input::MousePosition() { return S().mouse; }
void Input::SetMousePosition(glm::vec2 p) { S().mouse = p; }
glm::vec2 Input::AxisOverride() { return S().axis; }
void Input::SetAxisOverride(glm::vec2 v) { S().axis = v; }
glm::vec2 Input::LookDelta() { return S().look; }
void Input::AddLookDelta(glm::vec2 d) { S().look += d; }
void Input::ClearFrameDeltas() {
  S().look = glm::vec2(0.0f);
  S().keys = 0;
}
glm::vec2 Input::ScreenSize() { return S().screen; }
void Input::SetScreenSize(glm::vec2 size) { S().screen = size; }
void Input::PressKey(Key key) { S().keys |= Bit(key); }
bool Input::KeyPressed(Key key) { return (S().keys & Bit(key)) != 0; }
void Input::QueueCentrePress(bool down) {
  PointerEvent e;
  e.kind = down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
  e.pointerId = kCentrePointer;
  // The middle is worked out when queued: 1280x720 gives (640, 360).
  e.position = S().screen * 0.5f;
  QueuePointer(e);
}
bool Input::PointerCaptured() { return S().captured; }
void Input::SetPointerCaptured(bool captured) { S().captured = captured; }
bool Input::PadConnected() { return S().pad; }
void Input::SetPadConnected(bool connected) { S().pad = connected; }
void Input::Reset() { S() = State{}; }

}  // namespace mv
