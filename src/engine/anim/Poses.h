// Procedural poses: for a state's time, where each bone of a rig should be, relative to the
// rest pose the rig was built in. Euler degrees as everywhere (a negative pitch swings a hanging
// leg forward), offsets in the bone's parent space, metres.
//
// Human rigs (granny, grandpa): Hips, Spine, Head, ArmL/ArmR, ForearmL/ForearmR, LegL/LegR.
// Dog: Body, Head, Jaw, Tail, LegFL/LegFR/LegBL/LegBR. Hand: Arm, Fingers.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>

namespace mv {

struct BoneTarget {
  glm::vec3 euler{0.0f};
  glm::vec3 offset{0.0f};
};

using PoseTargets = std::map<std::string, BoneTarget>;
// `time` runs from 0 (looping states wrap it at `length`; others hold at `length`).
using PoseFn = void (*)(float time, float length, PoseTargets& out);

// Poses by name: idle, walk, search, attack, die (humans); dogIdle, dogWalk, dogRun,
// dogAttack, dogEat, dogDie; pistol, keypos, sawpos, wood (hand); none.
PoseFn FindPose(const std::string& name);

}  // namespace mv
