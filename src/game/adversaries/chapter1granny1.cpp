/*
 * Plays the other ending as timed camera phases: a drag, a turn of the view, a kick and the death
 * panel. StateLook selects the phase, and flags keep the kick and the death to one occurrence
 * each. The granny figure is started through her static Action shortly before the kick.
 */
#include "game/adversaries/chapter1granny1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/adversaries/chapter1granny1granny.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(chapter1granny1);

// Phase lengths in seconds, in StateLook order. The first six add up to 17, so the drag sound
// stops at 17 and the view starts rising at 18.
chapter1granny1::chapter1granny1()
    : BadEndCamera({3.0f, 3.0f, 3.0f, 3.0f, 4.0f, 1.0f, 1.0f, 1.1f, 0.04f, 1.0f, 1.0f, 1.2f, 1.0f}) {}

void chapter1granny1::Requires(Needs& n) {
  n.Object("LookCamera1");
  n.Object("Canvas");
  for (const char* r : {"sound/kickSound", "soundHuman/SoundGrannyLaught2", "sound/deadman", "UI/PanelDeath"})
    n.Resource(r);
}

void chapter1granny1::Awake() {
  // Only one ending's camera may stay in the scene; this one belongs to number 0.
  if (VariblesGlobal::BadEndNumber != 0) {
    Destroy(&gameObject());
    return;
  }
  LookUp("LookCamera1");
}

void chapter1granny1::PhaseStep(float dt) {
  switch (StateLook) {
    case 0: MoveLook({2.0f, 0.0f, 0.0f}, dt); break;
    case 1: MoveLook({3.0f, 0.0f, 0.0f}, dt); break;
    case 2:
    case 4: MoveLook({2.0f, 0.0f, -0.15f}, dt); break;
    case 3: MoveLook({1.6f, 0.0f, 0.3f}, dt); break;
    case 6:
      SilenceDrag();
      MoveLook({0.0f, -1.2f, -5.0f}, dt);
      break;
    case 7:
      MoveLook({7.0f, 0.003f, 6.2f}, dt);
      // Over this phase's 1.1 s the camera rises about 0.88 units.
      CamPos.y += 0.8f * dt;
      break;
    case 9: chapter1granny1granny::Action = 1; break;
    case 10:
      if (StateAddForce == 0) {
        StateAddForce = 1;
        SpawnSoundObject("sound/kickSound");
        SpawnSoundObject("soundHuman/SoundGrannyLaught2");
        Throw(transform().right() * 100.0f);
      }
      break;
    case 12:
      if (StateDeath == 0) {
        StateDeath = 1;
        SpawnSoundObject("sound/deadman");
        ShowUnderCanvas("UI/PanelDeath", "mPanelDead");
      }
      break;
    default: break;  // 5, 8, 11, 13: nothing
  }
}

}  // namespace mv::game
