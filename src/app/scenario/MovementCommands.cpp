// Scenario commands that move things: put, turn, walk. (`joystick` and `look` live with the
// other input commands.)
#include <fmt/format.h>

#include <cmath>

#include "app/scenario/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Input.h"
#include "game/player/FirstPersonController.h"

namespace mv::scenario {
namespace {

constexpr float kWalkTimeLimit = 60.0f;  // seconds of frames, a paused game clock too
constexpr float kCornerReached = 0.15f;  // metres: the next path corner counts as passed
// The navmesh keeps the pursuers' thinner bodies off walls and door jambs; the player's capsule
// is wider, so each corner of a path is taken this much further out.
constexpr float kCornerMargin = 0.25f;

// Corner i of a path moved out of the turn, away from the wall or jamb it bends round.
glm::vec3 WideCorner(const std::vector<glm::vec3>& corners, size_t i) {
  if (i == 0 || i + 1 >= corners.size()) return corners[i];
  const glm::vec2 in(corners[i].x - corners[i - 1].x, corners[i].z - corners[i - 1].z);
  const glm::vec2 out(corners[i + 1].x - corners[i].x, corners[i + 1].z - corners[i].z);
  if (glm::length(in) < 1e-4f || glm::length(out) < 1e-4f) return corners[i];
  const glm::vec2 inside = glm::normalize(out) - glm::normalize(in);  // towards the turn's inside
  if (glm::length(inside) < 1e-3f) return corners[i];                  // no turn
  const glm::vec2 shift = -glm::normalize(inside) * kCornerMargin;
  return corners[i] + glm::vec3(shift.x, 0.0f, shift.y);
}

glm::vec3 Vector(Runner& r, const Line& l, const Token& t) {
  const Value v = r.Evaluate(l, t);
  if (const auto* p = std::get_if<glm::vec3>(&v)) return *p;
  r.Error(l, fmt::format("expected a vector (X, Y, Z), got {}", ToString(v, true)));
}

float NumberOf(Runner& r, const Line& l, const Token& t) {
  double d;
  const Value v = r.Evaluate(l, t);
  if (!AsNumber(v, d)) r.Error(l, fmt::format("expected a number, got {}", ToString(v, true)));
  return float(d);
}

// Moves an object as a teleport: the controller off and on around it, a body's velocity cleared.
void Put(GameObject& o, const glm::vec3& p) {
  auto* cc = o.GetComponent<CharacterController>();
  const bool on = cc && cc->enabled();
  if (cc) cc->SetEnabled(false);
  o.transform().SetPosition(p);
  if (cc) cc->SetEnabled(on);
  if (auto* rb = o.GetComponent<Rigidbody>()) rb->velocity = glm::vec3(0.0f);
}

// Turns about the vertical axis; the player's look target turns with it so the view stays.
void Turn(GameObject& o, float yaw) {
  glm::vec3 e = o.transform().eulerAngles();
  e.y = yaw;
  o.transform().SetEulerAngles(e);
  if (auto* fpc = o.GetComponent<game::FirstPersonController>())
    fpc->m_MouseLook.m_CharacterTargetRot = o.transform().localRotation();
}

glm::vec3 FeetOf(GameObject& player) {
  glm::vec3 p = player.transform().position();
  if (auto* cc = player.GetComponent<CharacterController>())
    p += player.transform().rotation() * (cc->center * cc->WorldScale()) - glm::vec3(0, cc->WorldHeight() / 2, 0);
  return p;
}

void CheckWalk(Checker& k, Line& l) {
  k.Args(l, 1, 2, "walk OBJECT [DISTANCE]");
  k.ObjectAt(l, 0);
  if (l.args.size() == 2) k.NumberAt(l, 1);
}

const bool registered = [] {
  RegisterCommand(
      "put",
      [](Checker& k, Line& l) {
        k.Args(l, 2, 4, "put OBJECT (X, Y, Z) | put OBJECT at OTHER [(DX, DY, DZ)]");
        k.ObjectAt(l, 0);
        if (l.args[1].text == "at" && l.args.size() >= 3) {
          k.ObjectAt(l, 2);
          if (l.args.size() == 4) k.VectorAt(l, 3);
        } else {
          if (l.args.size() != 2) k.Error(l, "usage: put OBJECT (X, Y, Z)");
          k.VectorAt(l, 1);
        }
      },
      [](Runner& r, const Line& l) {
        GameObject* o = r.Object(l, l.args[0]);
        glm::vec3 p(0.0f);
        if (l.args[1].text == "at" && l.args.size() >= 3) {
          GameObject* other = r.Object(l, l.args[2]);
          if (!o || !other) return;
          p = other->transform().position();
          if (l.args.size() == 4) p += Vector(r, l, l.args[3]);
        } else {
          p = Vector(r, l, l.args[1]);
          if (!o) return;
        }
        Put(*o, p);
      });

  RegisterCommand(
      "turn",
      [](Checker& k, Line& l) {
        k.Args(l, 2, 2, "turn OBJECT YAW");
        k.ObjectAt(l, 0);
        k.NumberAt(l, 1);
      },
      [](Runner& r, const Line& l) {
        const float yaw = NumberOf(r, l, l.args[1]);
        if (GameObject* o = r.Object(l, l.args[0])) Turn(*o, yaw);
      });

  // Walks the player as a player would: each frame the view turns to the next corner of a
  // navmesh path and the joystick is held forward; on arrival the view turns to the object.
  RegisterCommand("walk", CheckWalk, [](Runner& r, const Line& l) {
    const float within = l.args.size() == 2 ? NumberOf(r, l, l.args[1]) : 1.5f;
    GameObject* target = r.Object(l, l.args[0]);
    if (!target) return;
    const Ref<GameObject> goal(target);
    auto player = [&r]() { return r.FindObject("FPSController"); };
    if (!player()) {
      r.Fail(l, "no object FPSController");
      return;
    }
    auto arrived = [&] {
      GameObject* p = player();
      GameObject* g = goal.Get();
      return p && g && glm::distance(p->transform().position(), g->transform().position()) <= within;
    };
    const glm::vec2 heldBefore = Input::AxisOverride();
    const double start = r.world().time().realTime;
    std::vector<glm::vec3> corners;
    while (!arrived() && r.world().time().realTime - start < kWalkTimeLimit) {
      GameObject* p = player();
      GameObject* g = goal.Get();
      if (!p || !g) break;
      const glm::vec3 feet = FeetOf(*p);
      NavMesh::CalculatePath(feet, g->transform().position(), corners);
      glm::vec3 next = g->transform().position();
      for (size_t i = 1; i < corners.size(); ++i) {
        const glm::vec2 d(corners[i].x - feet.x, corners[i].z - feet.z);
        if (glm::length(d) > kCornerReached) {
          next = WideCorner(corners, i);
          break;
        }
      }
      const glm::vec2 d(next.x - feet.x, next.z - feet.z);
      if (glm::length(d) > 1e-4f) Turn(*p, glm::degrees(std::atan2(d.x, d.y)));
      Input::SetAxisOverride({0.0f, 1.0f});
      r.Frame();
    }
    Input::SetAxisOverride(heldBefore);
    if (arrived()) {
      // Arrived, the player looks at what they walked to (the view's pitch is kept).
      GameObject* p = player();
      const glm::vec3 to = goal.Get()->transform().position() - p->transform().position();
      if (glm::length(glm::vec2(to.x, to.z)) > 1e-3f) Turn(*p, glm::degrees(std::atan2(to.x, to.z)));
      r.Pass();
      return;
    }
    const glm::vec3 at = player() ? player()->transform().position() : glm::vec3(0.0f);
    r.Fail(l, fmt::format("walk: stuck at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
  });
  return true;
}();

}  // namespace
}  // namespace mv::scenario
