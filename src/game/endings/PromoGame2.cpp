/*
 * Flies a camera through three timed phases, integrating its position in fields and writing it to
 * the transform once per frame. Start fixes the starting values and the sphere's final height,
 * Update hands over from phase to phase through the State fields, and both the last phase and Skip
 * end in Finish. The shared PauseGame flag is raised in Start and lowered by Update or Skip, not
 * by Finish.
 */
#include "game/endings/PromoGame2.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/adversaries/DogGrandpa.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PromoGame2);

void PromoGame2::Requires(Needs& n) {
  n.Object("PromoSphere");
  n.Object("PanelBlock");
  n.Resource("UI/Chapter2");
}

void PromoGame2::Start() {
  // Reads and clears the flag in one step, before the early return, so one restart skips one
  // fly-over.
  const bool restart = std::exchange(DogGrandpa::RestartAfterCatch, false);
  Transform& t = transform();
  t.SetPosition(t.position() + glm::vec3(0.0f, kLift, 0.0f));
  PromoSphere = Find("PromoSphere");
  GameObject* sphere = PromoSphere.Get();
  if (!sphere) return;
  const glm::vec3 p = t.position();
  Xpos = p.x;
  Ypos = p.y;
  Zpos = p.z;
  YYpos = sphere->transform().position().y;
  // The rise is 1.5 * 7 = 10.5 units; Skip puts the sphere straight at this height.
  sphereEnd_ = YYpos + kSphereRise * kPhase3;
  Yrot = 90.0f;
  t.SetEulerAngles({0.0f, Yrot, 0.0f});
  VariblesGlobal::PauseGame = true;
  running_ = true;
  if (restart) {
    // Not a note of its sound: it goes before the first frame is heard.
    if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->volume = 0.0f;
    Skip();
  }
}

void PromoGame2::Update() {
  if (!running_) return;
  const float dt = Time::deltaTime();
  if (State1 == 0) {
    TimeLeft1 -= dt;
    if (TimeLeft1 > 0.0f) {
      if (transform().position().y > 1.8f) Ypos -= 0.9f * dt;
    } else {
      TimeLeft2 = kPhase2;
      State1 = 1;
      State2 = 1;
    }
  }
  if (State2 == 1) {
    TimeLeft2 -= dt;
    if (TimeLeft2 > 0.0f) {
      // Falling from 5 to 1 at 0.9 per second takes about 4.4 of the 6 seconds; after that the
      // sideways drift stops too, while the climb goes on.
      if (SpeedX > 1.0f) {
        SpeedX -= 0.9f * dt;
        Zpos += 0.9f * dt;
      }
      Ypos += 0.2f * dt;
    } else {
      TimerLeft3 = kPhase3;
      State2 = 0;
      State3 = 1;
    }
  }
  if (State3 == 1) {
    TimerLeft3 -= dt;
    if (TimerLeft3 > 0.0f) {
      YYpos += kSphereRise * dt;
      if (GameObject* sphere = PromoSphere.Get()) {
        glm::vec3 s = sphere->transform().position();
        sphere->transform().SetPosition({s.x, YYpos, s.z});
      }
    } else {
      Finish();
    }
    // Also reached in the frame that calls Finish, so PauseGame is cleared even when one long
    // frame jumps over the whole last second.
    if (TimerLeft3 < 1.0f) {
      if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->volume -= dt;
      VariblesGlobal::PauseGame = false;
    }
  }
  Xpos += SpeedX * dt;
  if (GameObject* sphere = PromoSphere.Get()) transform().LookAt(sphere->transform().position());
  transform().SetPosition({Xpos, Ypos, Zpos});
}

void PromoGame2::Finish() {
  ShowUnderCanvas("UI/Chapter2", "Chapter2");
  if (GameObject* block = Find("PanelBlock")) Destroy(block);
  Destroy(&gameObject());
  running_ = false;
}

void PromoGame2::Skip() {
  if (running_) {
    if (GameObject* sphere = PromoSphere.Get()) {
      glm::vec3 s = sphere->transform().position();
      YYpos = sphereEnd_;
      sphere->transform().SetPosition({s.x, YYpos, s.z});
    }
    Finish();
  } else if (GameObject* block = Find("PanelBlock")) {
    // A fly-over that never started (no sphere) must not leave the controls blocked.
    Destroy(block);
  }
  VariblesGlobal::PauseGame = false;
}

}  // namespace mv::game
