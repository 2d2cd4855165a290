// What the browser test asks the running game: where a button or an object is on the screen, and
// what a few values are, so that it can tap there as a finger would and check what happened.
// Only in the browser build. It changes one thing only: "face NAME" turns the player towards an
// object, as the scenario runner's walk steers, so that a test's held joystick walks to it.
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <cmath>
#include <string>

#include "engine/content/FieldAccess.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FirstPersonController.h"

namespace {

std::string Answer(const std::string& query) {
  using namespace mv;
  World* world = World::Current();
  if (!world) return "";
  const size_t space = query.find(' ');
  const std::string verb = query.substr(0, space);
  const std::string arg = space == std::string::npos ? "" : query.substr(space + 1);
  if (verb == "scene") return world->ActiveSceneName();
  GameObject* o = arg.empty() ? nullptr : world->Find(arg, true);
  // "rect NAME": a UI element's rectangle in drawable pixels, "x y w h".
  if (verb == "rect") {
    if (!o) return "";
    const Rect r = ScreenRect(*o);
    return fmt::format("{} {} {} {}", r.min.x, r.min.y, r.size.x, r.size.y);
  }
  // "screen NAME": where an object's centre shows, in drawable pixels, "x y"; empty behind.
  if (verb == "screen") {
    const Camera* c = Camera::Rendering();
    if (!o || !c) return "";
    const glm::vec2 size = Input::ScreenSize();
    const glm::vec4 clip = c->ProjectionMatrix(size.x / size.y) * c->ViewMatrix() *
                           glm::vec4(o->transform().position(), 1.0f);
    if (clip.w <= 0.0f) return "";
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return fmt::format("{} {}", (ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y);
  }
  // "position NAME": the object's world position, "x y z".
  if (verb == "position") {
    if (!o) return "";
    const glm::vec3 p = o->transform().position();
    return fmt::format("{} {} {}", p.x, p.y, p.z);
  }
  // "face NAME": the player turns (about the vertical only) to face the object.
  if (verb == "face") {
    GameObject* player = world->Find("FPSController", true);
    if (!o || !player) return "";
    const glm::vec3 to = o->transform().position() - player->transform().position();
    if (glm::length(glm::vec2(to.x, to.z)) < 1e-3f) return "ok";
    glm::vec3 e = player->transform().eulerAngles();
    e.y = glm::degrees(std::atan2(to.x, to.z));
    player->transform().SetEulerAngles(e);
    if (auto* fpc = player->GetComponent<game::FirstPersonController>())
      fpc->m_MouseLook.m_CharacterTargetRot = player->transform().localRotation();
    return "ok";
  }
  // "euler NAME": the object's world rotation as Euler angles in degrees, "x y z".
  if (verb == "euler") {
    if (!o) return "";
    const glm::vec3 e = o->transform().eulerAngles();
    return fmt::format("{} {} {}", e.x, e.y, e.z);
  }
  // "static Class.Field": a behaviour class's static field as text.
  if (verb == "static") {
    const size_t dot = arg.find('.');
    const StaticClass* s = dot == std::string::npos ? nullptr : Registry::Get().FindStatics(arg.substr(0, dot));
    Value v;
    if (!s || GetStatic(s->statics, arg.substr(dot + 1), v) != FieldStatus::Ok) return "";
    return ToString(v);
  }
  return "";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* mv_probe(const char* query) {
  static std::string answer;
  answer = Answer(query ? query : "");
  return answer.c_str();
}
#endif
