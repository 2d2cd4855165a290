/*
 * Turns the player's entry into the trigger zone into the escape on foot: the achievement flag is
 * set, then the shared chapter-two escape runs with a callback that spawns the completion sound.
 */
#include "game/endings/Game2FinishMost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/endings/ChapterTwoEscape.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Game2FinishMost);

void Game2FinishMost::Awake() {
  Player = Find("FPSController");
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void Game2FinishMost::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  // Set before the escape call, because that call leads on to the scene change.
  VariblesGlobal::Achievement2 = 1;
  EscapeChapterTwo(kEscapeOverBridge, [this] { SoundComplete(); });
}

void Game2FinishMost::SoundComplete() { SpawnSoundObject("Sound/SoundComplete"); }

}  // namespace mv::game
