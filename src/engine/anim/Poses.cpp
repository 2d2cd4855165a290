/*
 * Turns a state's time and length into bone angles and offsets, one small function per motion.
 * FindPose hands out the function for a name, and that function writes its bones into the
 * PoseTargets map, where operator[] adds a zeroed entry for a bone not yet there. Bones and single
 * components that a pose leaves alone keep what the map already held. Phase drives the cyclic
 * motions and Ease shapes the strikes and falls. The functions keep no state, so equal inputs give
 * equal poses.
 */
#include "engine/anim/Poses.h"

#include <glm/gtc/constants.hpp>

namespace mv {
namespace {

// One full turn per `length`, which must not be zero. Callers scale it to change the speed: len *
// 0.25 gives four swings per cycle, len * 2 half a swing.
float Phase(float t, float length) { return glm::two_pi<float>() * t / length; }
// Smoothstep: 0.25 gives 0.156 and 0.5 gives 0.5, flat at both ends so a motion starts and stops
// softly. The clamp holds inputs past 1 at 1.
float Ease(float x) { x = glm::clamp(x, 0.0f, 1.0f); return x * x * (3.0f - 2.0f * x); }

void None(float, float, PoseTargets&) {}

void Idle(float t, float len, PoseTargets& p) {
  const float b = std::sin(Phase(t, len));
  p["Spine"].euler.x = 2.0f * b;
  // The yaw runs at half speed: at t = len it is back at sin(pi) = 0, so a wrap there does not
  // make the head jump.
  p["Head"].euler = {3.0f * b, 6.0f * std::sin(Phase(t, len * 2.0f)), 0.0f};
  p["ArmL"].euler.z = -4.0f;
  p["ArmR"].euler.z = 4.0f;
}

void Walk(float t, float len, PoseTargets& p) {
  const float s = std::sin(Phase(t, len));
  const float c = std::cos(Phase(t, len));
  // Each arm swings against the leg on its own side; at s = 1 the left leg is forward and the left
  // arm back.
  p["LegL"].euler.x = -28.0f * s;
  p["LegR"].euler.x = 28.0f * s;
  p["ArmL"].euler.x = 22.0f * s;
  p["ArmR"].euler.x = -22.0f * s;
  p["ForearmL"].euler.x = -15.0f;
  p["ForearmR"].euler.x = -15.0f;
  // abs() gives two bobs per cycle: the hips are highest as the legs pass each other (s = 0) and
  // lowest at full stride.
  p["Hips"].offset.y = 0.03f * std::abs(c);
  p["Hips"].euler.y = 6.0f * s;
  p["Head"].euler.y = -4.0f * s;
}

void Search(float t, float len, PoseTargets& p) {
  const float look = std::sin(Phase(t, len));
  p["Head"].euler = {12.0f, 45.0f * look, 0.0f};
  p["Spine"].euler.y = 15.0f * look;
  p["ArmL"].euler = {-20.0f, 0.0f, -15.0f};
  p["ArmR"].euler = {-20.0f, 0.0f, 15.0f};
  p["ForearmL"].euler.x = -40.0f;
  p["ForearmR"].euler.x = -40.0f;
}

void Attack(float t, float len, PoseTargets& p) {
  // Arms come up over the head and strike down once per cycle.
  const float x = std::fmod(t, len) / len;
  // Rises over the first 60% of the cycle and falls over the last 40%: x = 0.3 and x = 0.8 both
  // give 0.5, an arm pitch of -100. It is 0 at both ends, so the cycle repeats without a jump.
  const float raise = x < 0.6f ? Ease(x / 0.6f) : 1.0f - Ease((x - 0.6f) / 0.4f);
  p["ArmL"].euler.x = -160.0f * raise - 20.0f;
  p["ArmR"].euler.x = -160.0f * raise - 20.0f;
  p["ForearmL"].euler.x = -30.0f;
  p["ForearmR"].euler.x = -30.0f;
  p["Spine"].euler.x = 20.0f * (1.0f - raise);
  p["Head"].euler.x = -10.0f;
}

void Die(float t, float len, PoseTargets& p) {
  // Falls backwards onto the floor and lies there.
  const float f = Ease(t / len);
  // f stays at 1 once t passes len, so the body keeps lying there; halfway through, the hips are
  // at -40 degrees.
  p["Hips"].euler.x = -80.0f * f;
  p["Hips"].offset = {0.0f, -0.72f * f, -0.3f * f};
  p["ArmL"].euler = {-60.0f * f, 0.0f, -50.0f * f};
  p["ArmR"].euler = {-60.0f * f, 0.0f, 50.0f * f};
  p["Head"].euler.y = 40.0f * f;
}

void DogLegs(float t, float len, float swing, PoseTargets& p) {
  const float s = std::sin(Phase(t, len));
  // Diagonal legs move together, front left with back right, unlike the front and back pairs of
  // DogRun.
  p["LegFL"].euler.x = -swing * s;
  p["LegBR"].euler.x = -swing * s;
  p["LegFR"].euler.x = swing * s;
  p["LegBL"].euler.x = swing * s;
}

void DogIdle(float t, float len, PoseTargets& p) {
  p["Tail"].euler.y = 25.0f * std::sin(Phase(t, len * 0.25f));
  p["Head"].euler = {4.0f * std::sin(Phase(t, len)), 10.0f * std::sin(Phase(t, len * 2.0f)), 0.0f};
}

void DogWalk(float t, float len, PoseTargets& p) {
  DogLegs(t, len, 28.0f, p);
  p["Body"].offset.y = 0.015f * std::abs(std::cos(Phase(t, len)));
  p["Tail"].euler.y = 15.0f * std::sin(Phase(t, len));
}

void DogRun(float t, float len, PoseTargets& p) {
  // A bounding gallop: front and back pairs together, the body rocking.
  const float s = std::sin(Phase(t, len));
  p["LegFL"].euler.x = p["LegFR"].euler.x = -45.0f * s;
  p["LegBL"].euler.x = p["LegBR"].euler.x = 45.0f * s;
  p["Body"].euler.x = 8.0f * s;
  p["Body"].offset.y = 0.05f * std::abs(s);
  p["Head"].euler.x = 10.0f;
  p["Tail"].euler.x = -30.0f;
}

void DogAttack(float t, float len, PoseTargets& p) {
  const float x = std::fmod(t, len) / len;
  // Peaks at 40% of the cycle and takes the longer remainder to draw back.
  const float lunge = x < 0.4f ? Ease(x / 0.4f) : 1.0f - Ease((x - 0.4f) / 0.6f);
  p["Body"].offset.z = 0.15f * lunge;
  p["Body"].euler.x = -8.0f * lunge;
  p["Head"].euler.x = -15.0f * lunge;
  p["Jaw"].euler.x = 35.0f * lunge;
  p["LegFL"].euler.x = p["LegFR"].euler.x = -30.0f * lunge;
  p["Tail"].euler.x = -40.0f;
}

void DogEat(float t, float len, PoseTargets& p) {
  p["Head"].euler.x = 55.0f;
  // Stays within 0 to 30 degrees, so the jaw does not close beyond its rest pose.
  p["Jaw"].euler.x = 15.0f + 15.0f * std::sin(Phase(t, len * 0.3f));
  p["LegFL"].euler.x = p["LegFR"].euler.x = -10.0f;
  p["Tail"].euler.y = 30.0f * std::sin(Phase(t, len * 0.4f));
}

void DogDie(float t, float len, PoseTargets& p) {
  const float f = Ease(t / len);
  p["Body"].euler.z = 85.0f * f;
  p["Body"].offset.y = -0.22f * f;
  p["LegFL"].euler.x = p["LegBL"].euler.x = -20.0f * f;
  p["Head"].euler.x = 20.0f * f;
}

// The player's hand, a child of the view camera: where the arm is for each held item.
void HandPose(PoseTargets& p, glm::vec3 offset, glm::vec3 euler, float grip, float t, float len) {
  const float sway = std::sin(Phase(t, len));
  p["Arm"].offset = offset + glm::vec3(0.0f, 0.006f * sway, 0.0f);
  p["Arm"].euler = euler + glm::vec3(0.8f * sway, 0.0f, 0.0f);
  p["Fingers"].euler.x = grip;
}

void Pistol(float t, float len, PoseTargets& p) { HandPose(p, {-0.05f, 0.04f, 0.08f}, {-5.0f, -8.0f, 0.0f}, 70.0f, t, len); }
void KeyPos(float t, float len, PoseTargets& p) { HandPose(p, {-0.03f, 0.07f, 0.02f}, {-25.0f, -15.0f, -20.0f}, 45.0f, t, len); }
void SawPos(float t, float len, PoseTargets& p) { HandPose(p, {0.02f, -0.02f, 0.04f}, {10.0f, -5.0f, 0.0f}, 80.0f, t, len); }
void Wood(float t, float len, PoseTargets& p) { HandPose(p, {-0.08f, -0.06f, 0.06f}, {15.0f, -25.0f, 25.0f}, 60.0f, t, len); }

}  // namespace

PoseFn FindPose(const std::string& name) {
  static const std::map<std::string, PoseFn> poses = {
      {"none", None},       {"idle", Idle},         {"walk", Walk},       {"search", Search},
      {"attack", Attack},   {"die", Die},           {"dogIdle", DogIdle}, {"dogWalk", DogWalk},
      {"dogRun", DogRun},   {"dogAttack", DogAttack}, {"dogEat", DogEat}, {"dogDie", DogDie},
      {"pistol", Pistol},   {"keypos", KeyPos},     {"sawpos", SawPos},   {"wood", Wood},
  };
  auto it = poses.find(name);
  // An unknown name gives nullptr, while "none" gives a callable function that writes nothing.
  return it == poses.end() ? nullptr : it->second;
}

}  // namespace mv
