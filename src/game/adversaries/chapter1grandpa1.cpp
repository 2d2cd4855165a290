/*
 * Plays one ending as a sequence of camera phases chosen by StateLook. Early phases only shift the
 * view; later ones throw the camera, then signal the grandpa figure and the dogs through static
 * values that those scripts poll. PhaseStep acts on whichever phase is current, so one-time events
 * are guarded by their own State flags.
 */
#include "game/adversaries/chapter1grandpa1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/adversaries/chapter1grandpa1grandpa.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(chapter1grandpa1);

// Phase lengths in seconds, in StateLook order. The first six add up to 12, when the throw comes;
// 1 and 2 more put the whistle at 15.
chapter1grandpa1::chapter1grandpa1()
    : BadEndCamera({1.0f, 1.0f, 1.0f, 3.0f, 2.0f, 4.0f, 1.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.2f, 1.0f}) {}

void chapter1grandpa1::Requires(Needs& n) {
  n.Object("LookCamera2");
  for (const char* r : {"soundHuman/SoundGrannyLaught1", "sound/SoundDropMe", "soundHuman/SoundSvist",
                        "soundHuman/SoundDogs", "sound/deadman"})
    n.Resource(r);
}

void chapter1grandpa1::Awake() {
  chapter1grandpa1grandpa::Action = 0;
  VariblesGlobal::BadEndDog1 = 0;
  if (VariblesGlobal::BadEndNumber != 1) {
    Destroy(&gameObject());
    // Destruction does not leave the function, so the return keeps the lookup from running for the
    // other ending.
    return;
  }
  LookUp("LookCamera2");
}

void chapter1grandpa1::PhaseStep(float dt) {
  switch (StateLook) {
    case 0: MoveLook({0.0f, 0.0f, -0.6f}, dt); break;
    case 1: MoveLook({0.0f, 0.0f, -0.2f}, dt); break;
    case 2: MoveLook({-0.2f, 0.0f, -0.4f}, dt); break;
    case 3: MoveLook({0.5f, 0.0f, -1.0f}, dt); break;
    case 4: MoveLook({-0.2f, 0.0f, -1.0f}, dt); break;
    case 6:
      SilenceDrag();
      // Without the flag the sounds and the push would repeat on each call during this phase.
      if (StateAddForce == 0) {
        StateAddForce = 1;
        SpawnSoundObject("soundHuman/SoundGrannyLaught1");
        SpawnSoundObject("sound/SoundDropMe");
        chapter1grandpa1grandpa::Action = 1;
        // The minus sign throws the camera backwards, away from where it faces.
        Throw(transform().forward() * -600.0f);
      }
      break;
    case 7:
      if (StateDestroy == 0) {
        StateDestroy = 1;
        if (auto* body = gameObject().GetComponent<Rigidbody>()) Destroy(body);
      }
      break;
    case 8:
      if (StateSvist == 0) {
        StateSvist = 1;
        SpawnSoundObject("soundHuman/SoundSvist");
        SpawnSoundObject("soundHuman/SoundDogs");
        VariblesGlobal::BadEndDog1 = 1;
      }
      // Outside the guard, so the view keeps turning throughout the phase while the signal is
      // raised once.
      MoveLook({0.0f, -1.0f, -22.0f}, dt);
      break;
    case 12:
      if (StateDeath == 0) {
        StateDeath = 1;
        SpawnSoundObject("sound/deadman");
      }
      break;
    default: break;  // 5, 9, 10, 11, 13: nothing
  }
}

}  // namespace mv::game
