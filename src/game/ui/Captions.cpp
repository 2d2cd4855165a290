/*
 * Turns playing sounds into short text lines with direction arrows. Update drops the old lines
 * when the canvas changes, ages the rest, lets Listen gather sounds from live audio sources,
 * queued reports and the camera icon, and has Show write the lines into the panel. Ageing comes
 * before listening, so a sound heard in this frame is shown at age zero.
 */
#include "game/ui/Captions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextScale.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/RadioAchiv.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Captions);

namespace {

// Where a caption says its sound comes from.
enum class From {
  Source,   // the sound's own object
  Pursuer,  // the pursuer nearest the player (voices spawned away from their owner)
};

struct Rule {
  const char* clip;
  const char* key;
  bool loop;              // captioned while it plays (and is near), not once per start
  float range;            // metres; beyond it a located sound is not captioned
  From from;
};

const Rule kRules[] = {
    {"footsteps", "CapSteps", true, 12.0f, From::Source},
    {"footsteps_dog", "CapPaws", true, 12.0f, From::Source},
    {"box_crash", "CapBreak", false, 40.0f, From::Source},
    {"box_crash2", "CapBreak", false, 40.0f, From::Source},
    {"break_wood", "CapBreak", false, 40.0f, From::Source},
    {"dog_voice", "CapBark", false, 80.0f, From::Source},
    {"dog_attack", "CapBark", false, 80.0f, From::Source},
    {"dogs", "CapBark", false, 80.0f, From::Source},
    {"granny_laugh1", "CapGrannyLaugh", false, 80.0f, From::Pursuer},
    {"granny_laugh2", "CapGrannyLaugh", false, 80.0f, From::Pursuer},
    {"grandpa_laugh", "CapGrandpaLaugh", false, 80.0f, From::Pursuer},
    {"whistle", "CapWhistle", false, 80.0f, From::Pursuer},
};
const Rule kRadio{"", "CapRadio", true, 10.0f, From::Source};

// A caption line's box at text size 100 %, canvas units (as "UI/Captions" has it).
constexpr float kLineWidth = 860.0f, kLineHeight = 66.0f, kLineGap = 10.0f;

const Rule* RuleFor(const AudioSource& s) {
  // Tested before the clip table, so a radio gets the radio caption whatever clip it plays.
  if (s.gameObject().GetComponent<RadioAchiv>()) return &kRadio;
  for (const Rule& r : kRules)
    if (s.clip == r.clip) return &r;
  return nullptr;
}

GameObject* NearestPursuer(const glm::vec3& to) {
  GameObject* best = nullptr;
  float bestD = 0.0f;
  for (GameObject* o : FindGameObjectsWithTag("Bot")) {
    const float d = glm::distance(o->transform().position(), to);
    if (!best || d < bestD) best = o, bestD = d;
  }
  return best;
}

}  // namespace

void Captions::Report(const std::string& key, const glm::vec3& at) {
  // The queue is emptied by Listen; reports past sixteen before then are dropped.
  if (reports_.size() < 16) reports_.emplace_back(key, at);
}

namespace {

}  // namespace

// Height is ignored. Facing +Z with the sound towards +X, the cross term is -1 and the dot product
// 0, so atan2 gives -90 and the negation +90, to the right.
float Captions::Bearing(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& at) {
  const glm::vec2 f(forward.x, forward.z), d(at.x - from.x, at.z - from.z);
  // Looking straight up or down, or standing at the sound, leaves no direction to measure; 0
  // counts as ahead.
  if (glm::length(f) < 1e-5f || glm::length(d) < 1e-5f) return 0.0f;
  // +X is right of +Z: a clockwise angle seen from above.
  const float b = -glm::degrees(std::atan2(f.x * d.y - f.y * d.x, glm::dot(f, d)));
  return b <= -180.0f ? 180.0f : b;
}

std::pair<std::string, std::string> Captions::Markers(float b) {
  static const char* kArrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  // The 22.5 centres each 45-degree sector on its arrow: -90 becomes 292.5, sector 6, the left
  // arrow, while -10 wraps round to 12.5, sector 0.
  const int sector = int(std::floor(std::fmod(b + 360.0f + 22.5f, 360.0f) / 45.0f)) % 8;
  const std::string arrow = kArrows[sector];
  // Close to straight ahead or behind there is no clear side, so both ends get the arrow.
  if (std::fabs(b) <= kAhead || std::fabs(b) >= 180.0f - kAhead) return {arrow, arrow};
  return b < 0.0f ? std::pair<std::string, std::string>{arrow, ""} : std::pair<std::string, std::string>{"", arrow};
}

void CaptionLines::Hear(const std::string& key, bool located, const glm::vec3& at, float nearness) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.key == key; });
  if (it == lines.end()) {
    // The front line is the one added earliest. A refresh keeps a line's place, so even a line
    // just refreshed can be dropped here.
    if (int(lines.size()) == kMax) lines.erase(lines.begin());
    lines.push_back({key});
    it = lines.end() - 1;
  }
  it->located = located;
  it->at = at;
  it->nearness = nearness;
  it->age = 0.0f;
}

void CaptionLines::Age(float dt, float hold) {
  for (Line& l : lines) l.age += dt;
  lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const Line& l) { return l.age > hold; }),
              lines.end());
}

void Captions::Hear(const std::string& key, bool located, const glm::vec3& at, float range) {
  ++Heard;
  float nearness = 1.0f;
  if (located && listener_.Get()) {
    const float d = glm::distance(listener_.Get()->transform().position(), at);
    // Full strength up to 3 m, then down to 0.4 at the range: with range 80 and distance 41.5 it
    // is 1 - 0.6 * 0.5 = 0.7.
    nearness = 1.0f - 0.6f * std::clamp((d - 3.0f) / std::max(range - 3.0f, 1.0f), 0.0f, 1.0f);
  }
  lines_.Hear(key, located, at, nearness);
}

void Captions::Listen() {
  GameObject* player = listener_.Get();
  const glm::vec3 here = player ? player->transform().position() : glm::vec3(0.0f);
  seenPlays_.erase(std::remove_if(seenPlays_.begin(), seenPlays_.end(), [](auto& p) { return !p.first.Get(); }),
                   seenPlays_.end());
  for (AudioSource* s : AudioSource::Live()) {
    // Skipped before the play count is stored, so a one-shot that starts muted can still be
    // captioned if its volume rises during that play.
    if (!s->isPlaying() || s->volume <= 0.0f) continue;
    const Rule* rule = RuleFor(*s);
    if (!rule) continue;
    if (!rule->loop) {
      auto seen = std::find_if(seenPlays_.begin(), seenPlays_.end(),
                               [&](auto& p) { return p.first.Get() == s; });
      if (seen == seenPlays_.end()) {
        seenPlays_.emplace_back(Ref<Component>(s), 0);
        seen = seenPlays_.end() - 1;
      }
      // One caption per start: a new entry holds 0, so a source first seen at one play passes,
      // stores 1 and waits for a second.
      if (s->plays() <= seen->second) continue;
      seen->second = s->plays();
    }
    glm::vec3 at = s->transform().position();
    if (rule->from == From::Pursuer) {
      GameObject* p = NearestPursuer(here);
      if (!p) continue;
      at = p->transform().position();
    }
    // Only looping sounds are cut off by range; for a one-shot the range just sets how faint the
    // line gets.
    if (player && rule->loop && glm::distance(here, at) > rule->range) continue;
    Hear(rule->key, player != nullptr, at, rule->range);
  }
  for (const auto& [key, at] : std::exchange(reports_, {})) Hear(key, player != nullptr, at, 80.0f);
  // Refreshed on each pass while the icon exists, so the line outlasts it by kHold. It has no
  // place, hence no arrows.
  if (Find("IcoCamera")) Hear("CapCamera", false, glm::vec3(0.0f), 1.0f);
}

void Captions::Update() {
  const float dt = Time::deltaTime();
  // A new scene (a new canvas) starts without the old scene's lines.
  GameObject* canvas = Find("Canvas");
  if (canvas != canvas_.Get()) {
    canvas_ = Ref<GameObject>(canvas);
    lines_.lines.clear();
    panel_ = {};
    listener_ = {};
  }
  if (!listener_.Get()) listener_ = Ref<GameObject>(Find("FPSController"));
  lines_.Age(dt, kHold);
  Listen();
  // Cleared after Listen instead of skipping it, so play counts stay current and switching
  // captions on does not announce sounds that began earlier.
  if (!platform::Options::Get().captions) lines_.lines.clear();
  Show();
}

void Captions::Show() {
  const auto& lines = lines_.lines;
  Shown = int(lines.size());
  Last = lines.empty() ? "" : lines.back().key;
  GameObject* panel = panel_.Get();
  if (!panel && !lines.empty() && canvas_.Get()) {
    panel = ShowUnderCanvas("UI/Captions", "CaptionPanel");
    panel_ = Ref<GameObject>(panel);
  }
  if (!panel) return;
  GameObject* player = listener_.Get();
  for (int slot = 0; slot < CaptionLines::kMax; ++slot) {
    const std::string name = "Caption" + std::to_string(slot + 1);
    Transform* box = panel->transform().Find(name);
    if (!box) continue;
    // Lines grow with the player's text size, so their words can.
    if (auto* rt = box->gameObject().GetComponent<RectTransform>()) {
      const float grow = UiTextScale();
      // Width grows at half the rate of height: at scale 1.5 the box is 1075 wide and 99 high.
      rt->sizeDelta = glm::vec2(kLineWidth * (0.5f + 0.5f * grow), kLineHeight * grow);
      rt->anchoredPosition = glm::vec2(0.0f, -float(slot) * (kLineHeight * grow + kLineGap));
    }
    // The newest line takes slot 0. With two lines, slots 0 and 1 show indexes 1 and 0, and a
    // further slot gets -1 and is hidden.
    const int index = int(lines.size()) - 1 - slot;
    box->gameObject().SetActive(index >= 0);
    if (index < 0) continue;
    const CaptionLines::Line& line = lines[size_t(index)];
    // Stays 1 until kFadeOut before the end, then falls to 0 at kHold, after which Age removes the
    // line.
    const float fade = std::clamp((kHold - line.age) / kFadeOut, 0.0f, 1.0f);
    const float alpha = line.nearness * fade;
    std::pair<std::string, std::string> marks{"", ""};
    if (line.located && player)
      marks = Markers(Bearing(player->transform().position(), player->transform().forward(), line.at));
    const std::string* text = VariblesGlobalText::Find(line.key);
    auto fill = [&](const char* part, const std::string& s) {
      Transform* t = box->Find(name + part);
      if (!t) return;
      SetText(&t->gameObject(), s);
      if (auto* g = t->gameObject().GetComponent<Text>()) g->color.a = alpha;
    };
    fill("Text", text ? *text : line.key);
    fill("Left", marks.first);
    fill("Right", marks.second);
    // The backing fades with age only; distance dims just the words and arrows.
    if (auto* img = box->gameObject().GetComponent<Image>()) img->color.a = 0.72f * fade;
  }
}

}  // namespace mv::game
