/*
 * Builds a character out of primitive meshes when its component awakes. Awake picks a recipe by
 * `kind`, and the recipe asks Builder for bones, which are unscaled joints, and for parts, which
 * are the visible meshes hung on them. Everything is created detached, and Finish hands the tree
 * to the world in one step, so it has to come last. The bone names are the keys that the pose
 * functions write to; renaming one here cuts it off from its motion.
 */
#include "engine/anim/ProceduralRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

namespace mv {

// `kind` is read in Awake alone, so changing it later does not rebuild the rig.
MV_REGISTER_COMPONENT(ProceduralRig);

namespace {

// Builds bones (empty objects) and parts (meshes) as detached objects, then puts the whole
// tree into the scene at once.
class Builder {
 public:
  explicit Builder(GameObject& root) : root_(root) {}

  // A null parent means directly under the root object. The position is the joint the limb turns
  // about, and the angles are the rest pose that the pose angles are relative to.
  Transform* Bone(const char* name, Transform* parent, glm::vec3 position, glm::vec3 euler = {}) {
    GameObject* o = root_.world().CreateDetached(name, parent ? parent : &root_.transform());
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    // Objects under another bone are reached through their parent, so just the topmost ones are
    // collected for Finish.
    if (!parent) made_.push_back(o);
    return &o->transform();
  }

  // Returns nothing, so no bone can be hung on a part. That keeps the part's scale, often uneven,
  // from stretching anything else.
  void Part(const char* name, Transform* bone, const char* mesh, glm::vec3 position, glm::vec3 scale,
            glm::vec4 color, glm::vec3 euler = {}, float emission = 0.0f) {
    GameObject* o = root_.world().CreateDetached(name, bone ? bone : &root_.transform());
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles(euler);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->color = color;
    r->emission = emission;
    // A part without a bone hangs on the root itself and must be collected like a top bone.
    if (!bone) made_.push_back(o);
  }

  void Finish() { root_.world().Introduce(made_); }

 private:
  GameObject& root_;
  // Objects directly under the root, in creation order, not owned here.
  std::vector<GameObject*> made_;
};

// Two arms and two legs of a human; colours per body part.
struct HumanLook {
  float height;      // hip height
  float shoulder;    // half shoulder width
  float bulk;        // girth factor
  glm::vec4 sleeve, skin, legs, shoes;
};

// Expects `h.height` to equal the y of the Hips bone, since the leg length is worked out from it.
// `bulk` thickens the limbs and moves the legs apart but leaves the arm joints where they are.
void Limbs(Builder& b, Transform* hips, Transform* spine, const HumanLook& h) {
  // Runs twice, with side -1 for left and +1 for right; left is -X.
  for (int side = -1; side <= 1; side += 2) {
    const bool left = side < 0;
    // The shoulder height follows the hip height: 0.8 puts it 0.47 above the spine joint, 0.95
    // puts it 0.56 above.
    Transform* arm = b.Bone(left ? "ArmL" : "ArmR", spine, {side * h.shoulder, 0.5f * h.height / 0.85f, 0.0f});
    b.Part("UpperArm", arm, "capsule", {0, -0.15f, 0}, glm::vec3(0.1f, 0.16f, 0.1f) * h.bulk, h.sleeve);
    // The elbow joint sits 0.3 below the shoulder, and the forearm and hand hang from it so that
    // they bend together.
    Transform* fore = b.Bone(left ? "ForearmL" : "ForearmR", arm, {0, -0.3f, 0});
    b.Part("Forearm", fore, "capsule", {0, -0.13f, 0}, glm::vec3(0.085f, 0.14f, 0.085f) * h.bulk, h.sleeve);
    b.Part("HandPart", fore, "sphere", {0, -0.3f, 0.01f}, glm::vec3(0.09f, 0.1f, 0.07f) * h.bulk, h.skin);
    Transform* leg = b.Bone(left ? "LegL" : "LegR", hips, {side * 0.1f * h.bulk, -0.02f, 0.0f});
    const float len = h.height - 0.06f;
    b.Part("Leg", leg, "capsule", {0, -len * 0.5f, 0}, glm::vec3(0.13f * h.bulk, len * 0.5f, 0.13f * h.bulk), h.legs);
    // The shoe centre ends up 0.06 above the origin at whatever hip height: for 0.95, len is 0.89
    // and 0.95 - 0.02 - 0.87 = 0.06. Changing one of these offsets alone lifts the feet or sinks
    // them.
    b.Part("Shoe", leg, "cube", {0, -len + 0.02f, 0.05f}, glm::vec3(0.12f * h.bulk, 0.08f, 0.24f), h.shoes);
  }
}

void Face(Builder& b, Transform* head, glm::vec4 skin, float size) {
  b.Part("Face", head, "sphere", {0, 0.11f, 0}, glm::vec3(size, size * 1.1f, size), skin);
  const glm::vec4 eye{0.05f, 0.04f, 0.04f, 1.0f};
  // The eyes' depth follows the head size so they stay at the front of the face: 0.099 for size
  // 0.22, 0.1125 for 0.25. Their x and y are fixed.
  b.Part("EyeL", head, "sphere", {-0.045f, 0.13f, size * 0.45f}, glm::vec3(0.03f), eye, {}, 0.1f);
  b.Part("EyeR", head, "sphere", {0.045f, 0.13f, size * 0.45f}, glm::vec3(0.03f), eye, {}, 0.1f);
  b.Part("Nose", head, "sphere", {0, 0.09f, size * 0.5f}, glm::vec3(0.04f, 0.05f, 0.05f), skin * 0.92f);
}

void Granny(Builder& b) {
  const glm::vec4 dress{0.2f, 0.14f, 0.22f, 1.0f}, skin{0.86f, 0.70f, 0.60f, 1.0f};
  const glm::vec4 shawl{0.35f, 0.28f, 0.30f, 1.0f}, hair{0.78f, 0.78f, 0.76f, 1.0f};
  // The same 0.8 is passed to Limbs below as the hip height; change both together.
  Transform* hips = b.Bone("Hips", nullptr, {0, 0.8f, 0});
  b.Part("Skirt", hips, "cylinder", {0, -0.36f, 0}, {0.5f, 0.36f, 0.44f}, dress);
  b.Part("SkirtHem", hips, "cylinder", {0, -0.66f, 0}, {0.56f, 0.06f, 0.5f}, dress * 0.8f);
  // Hunched: the spine leans forward at rest.
  Transform* spine = b.Bone("Spine", hips, {0, 0.02f, 0}, {28, 0, 0});
  b.Part("Torso", spine, "capsule", {0, 0.26f, 0}, {0.36f, 0.24f, 0.26f}, dress);
  b.Part("Shawl", spine, "cube", {0, 0.42f, -0.02f}, {0.42f, 0.12f, 0.28f}, shawl);
  b.Part("Apron", spine, "cube", {0, 0.08f, 0.12f}, {0.24f, 0.3f, 0.03f}, {0.62f, 0.58f, 0.5f, 1});
  // Tilts back against the hunch: 28 - 22 leaves the face just 6 degrees down at rest.
  Transform* head = b.Bone("Head", spine, {0, 0.52f, 0.04f}, {-22, 0, 0});
  Face(b, head, skin, 0.22f);
  b.Part("Hair", head, "sphere", {0, 0.15f, -0.025f}, {0.235f, 0.22f, 0.23f}, hair);
  b.Part("Bun", head, "sphere", {0, 0.24f, -0.1f}, glm::vec3(0.13f), {0.95f, 0.95f, 0.93f, 1}, {}, 0.15f);
  Limbs(b, hips, spine, {0.8f, 0.2f, 0.9f, dress, skin, {0.30f, 0.26f, 0.24f, 1}, {0.08f, 0.06f, 0.05f, 1}});
}

void Grandpa(Builder& b) {
  const glm::vec4 overalls{0.16f, 0.24f, 0.42f, 1.0f}, shirt{0.55f, 0.14f, 0.12f, 1.0f};
  const glm::vec4 skin{0.82f, 0.64f, 0.52f, 1.0f}, cap{0.16f, 0.28f, 0.15f, 1.0f};
  // Must match the 0.95 given to Limbs at the end.
  Transform* hips = b.Bone("Hips", nullptr, {0, 0.95f, 0});
  b.Part("Pelvis", hips, "cube", {0, -0.02f, 0}, {0.46f, 0.2f, 0.3f}, overalls);
  Transform* spine = b.Bone("Spine", hips, {0, 0.06f, 0}, {6, 0, 0});
  b.Part("Belly", spine, "capsule", {0, 0.28f, 0.02f}, {0.56f, 0.3f, 0.36f}, shirt);
  b.Part("Bib", spine, "cube", {0, 0.2f, 0.17f}, {0.34f, 0.34f, 0.04f}, overalls);
  b.Part("StrapL", spine, "cube", {-0.14f, 0.45f, 0.0f}, {0.06f, 0.04f, 0.38f}, overalls);
  b.Part("StrapR", spine, "cube", {0.14f, 0.45f, 0.0f}, {0.06f, 0.04f, 0.38f}, overalls);
  Transform* head = b.Bone("Head", spine, {0, 0.6f, 0.02f});
  Face(b, head, skin, 0.25f);
  b.Part("Beard", head, "sphere", {0, 0.03f, 0.07f}, {0.22f, 0.16f, 0.16f}, {0.72f, 0.72f, 0.70f, 1});
  b.Part("Cap", head, "cylinder", {0, 0.23f, 0}, {0.27f, 0.05f, 0.27f}, cap);
  b.Part("Brim", head, "cube", {0, 0.2f, 0.15f}, {0.24f, 0.02f, 0.14f}, cap * 0.8f);
  Limbs(b, hips, spine, {0.95f, 0.3f, 1.25f, shirt, skin, overalls, {0.18f, 0.11f, 0.06f, 1}});
}

void Dog(Builder& b) {
  const glm::vec4 fur{0.45f, 0.28f, 0.14f, 1.0f}, dark{0.22f, 0.13f, 0.07f, 1.0f};
  Transform* body = b.Bone("Body", nullptr, {0, 0.48f, 0});
  // Turned 90 degrees about X so that the upright capsule lies along the body, from chest to tail.
  b.Part("Torso", body, "capsule", {0, 0, 0}, {0.3f, 0.42f, 0.3f}, fur, {90, 0, 0});
  b.Part("Chest", body, "sphere", {0, 0.02f, 0.28f}, {0.32f, 0.34f, 0.3f}, fur * 1.1f);
  Transform* head = b.Bone("Head", body, {0, 0.14f, 0.42f});
  b.Part("Skull", head, "cube", {0, 0.06f, 0.06f}, {0.22f, 0.2f, 0.22f}, fur);
  b.Part("Snout", head, "cube", {0, 0.0f, 0.22f}, {0.13f, 0.11f, 0.16f}, fur * 1.15f);
  b.Part("NoseTip", head, "sphere", {0, 0.03f, 0.3f}, glm::vec3(0.05f), {0.04f, 0.03f, 0.03f, 1});
  b.Part("EarL", head, "cube", {-0.08f, 0.19f, 0.02f}, {0.05f, 0.12f, 0.07f}, dark, {0, 0, -12});
  b.Part("EarR", head, "cube", {0.08f, 0.19f, 0.02f}, {0.05f, 0.12f, 0.07f}, dark, {0, 0, 12});
  b.Part("EyeL", head, "sphere", {-0.06f, 0.1f, 0.17f}, glm::vec3(0.035f), {0.9f, 0.75f, 0.2f, 1}, {}, 0.4f);
  b.Part("EyeR", head, "sphere", {0.06f, 0.1f, 0.17f}, glm::vec3(0.035f), {0.9f, 0.75f, 0.2f, 1}, {}, 0.4f);
  // The jaw is a child of the head, so it follows the head's pitch and adds its own opening angle.
  Transform* jaw = b.Bone("Jaw", head, {0, -0.05f, 0.12f});
  b.Part("JawPart", jaw, "cube", {0, -0.01f, 0.08f}, {0.11f, 0.04f, 0.15f}, dark);
  Transform* tail = b.Bone("Tail", body, {0, 0.08f, -0.4f}, {-40, 0, 0});
  // The mesh is pushed back from the joint, so the tail wags about its root and not its middle.
  b.Part("TailPart", tail, "cylinder", {0, 0, -0.15f}, {0.05f, 0.15f, 0.05f}, fur, {90, 0, 0});
  // Front legs have positive z because the dog faces +Z. These names are the ones the dog poses
  // swing in pairs.
  const struct { const char* name; float x, z; } legs[] = {
      {"LegFL", -0.1f, 0.28f}, {"LegFR", 0.1f, 0.28f}, {"LegBL", -0.1f, -0.28f}, {"LegBR", 0.1f, -0.28f}};
  for (const auto& l : legs) {
    // The leg joint is at 0.48 - 0.08 = 0.40 above the origin, which puts the centre of the paw,
    // 0.38 lower, at 0.02.
    Transform* leg = b.Bone(l.name, body, {l.x, -0.08f, l.z});
    b.Part("LegPart", leg, "cylinder", {0, -0.18f, 0}, {0.08f, 0.18f, 0.08f}, fur);
    b.Part("Paw", leg, "cube", {0, -0.38f, 0.03f}, {0.09f, 0.05f, 0.12f}, dark);
  }
}

void Hand(Builder& b) {
  const glm::vec4 sleeve{0.25f, 0.3f, 0.36f, 1.0f}, skin{0.86f, 0.68f, 0.56f, 1.0f};
  // The forearm points along +Z, away from the viewer, from the lower right of the view.
  Transform* arm = b.Bone("Arm", nullptr, {0, 0, 0});
  b.Part("Sleeve", arm, "cylinder", {0, 0, -0.12f}, {0.075f, 0.14f, 0.075f}, sleeve, {90, 0, 0});
  b.Part("Cuff", arm, "cylinder", {0, 0, 0.02f}, {0.08f, 0.015f, 0.08f}, sleeve * 0.8f, {90, 0, 0});
  b.Part("Palm", arm, "cube", {0, 0, 0.09f}, {0.08f, 0.035f, 0.09f}, skin);
  b.Part("Thumb", arm, "capsule", {-0.045f, 0.01f, 0.09f}, {0.022f, 0.03f, 0.022f}, skin, {60, 0, 30});
  // One joint carries all four fingers, so a single grip angle curls them together.
  Transform* fingers = b.Bone("Fingers", arm, {0, 0, 0.135f});
  // Centres at x = -0.027, -0.009, 0.009 and 0.027: a spacing of 0.018 against a width scale of
  // 0.017.
  for (int i = 0; i < 4; ++i)
    b.Part("Finger", fingers, "capsule", {-0.027f + 0.018f * float(i), 0, 0.03f}, {0.017f, 0.03f, 0.017f},
           skin, {90, 0, 0});
}

}  // namespace

// An unknown kind logs a line and builds no bones, parts or shadow; Finish then runs with an empty
// list.
void ProceduralRig::Awake() {
  Builder b(gameObject());
  if (kind == "granny") Granny(b);
  else if (kind == "grandpa") Grandpa(b);
  else if (kind == "dog") Dog(b);
  else if (kind == "hand") Hand(b);
  else Log::Debug("anim: unknown rig kind \"{}\" on {}", kind, gameObject().name());
  if (kind == "granny" || kind == "grandpa" || kind == "dog") {
    auto* shadow = gameObject().GetComponent<BlobShadow>();
    // A shadow already on the object is reused instead of adding a second one, but its radius is
    // still overwritten below.
    if (!shadow) shadow = gameObject().AddComponent<BlobShadow>();
    shadow->radius = kind == "dog" ? 0.45f : 0.42f;
  }
  b.Finish();
}

}  // namespace mv
