/*
 * Moves the climbing camera each frame until TimeLeft runs out, then places the player at the top
 * and destroys its own object.
 */
#include "game/player/CameraLadderDefaultPos.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

namespace mv::game {

void CameraLadderDefaultPos::Awake() {
  TP_ladder = Find("tp_ladder");
  Player = Find("FPSController");
  Ypos = transform().position().y;
}

void CameraLadderDefaultPos::Update() {
  const float dt = Time::deltaTime();
  glm::vec3 p = transform().position();
  // The test uses the height before this step, so the last step may end slightly above 6.0.
  if (p.y < 6.0f) Ypos += dt * 0.9f;
  Xpos += dt * 0.003f;
  transform().SetPosition({p.x + Xpos, Ypos, p.z});
  TimeLeft -= dt;
  if (TimeLeft >= 0.0f) return;
  GameObject* player = Player.Get();
  GameObject* top = TP_ladder.Get();
  if (player && top) {
    auto* cc = player->GetComponent<CharacterController>();
    if (cc) cc->SetEnabled(false);
    player->transform().SetPosition(top->transform().position());
    if (cc) cc->SetEnabled(true);
  }
  // Reached even if the player or the target is missing, so the camera still goes.
  Destroy(&gameObject());
}

MV_REGISTER_COMPONENT(CameraLadderDefaultPos);

}  // namespace mv::game
