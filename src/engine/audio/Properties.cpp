// Script and tool properties audio owns: `volume` of an object's audio source, `gain` (what
// the device gets after the player's volumes), `plays`, how many times it started playing, and
// the mixer's volumes `mixer.master`, `mixer.music`, `mixer.effects`.
#include "engine/core/Properties.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace mv {
namespace {

const bool registered = [] {
  RegisterObjectProperty("volume", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* s = o.GetComponent<AudioSource>()) return Value{s->volume};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* s = o.GetComponent<AudioSource>();
        double d = 0.0;
        if (!s || std::holds_alternative<bool>(v) || !AsNumber(v, d)) return false;
        s->volume = float(d);
        return true;
      }});
  RegisterObjectProperty("gain", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* s = o.GetComponent<AudioSource>()) return Value{s->EffectiveGain()};
        return std::nullopt;
      },
      nullptr});
  RegisterGlobalTarget("mixer", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "master") return Value{AudioMixer::Master()};
        if (key == "music") return Value{AudioMixer::Music()};
        if (key == "effects") return Value{AudioMixer::Effects()};
        return std::nullopt;
      },
      nullptr, {"master", "music", "effects"}});
  RegisterObjectProperty("plays", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* s = o.GetComponent<AudioSource>()) return Value{s->plays()};
        return std::nullopt;
      },
      nullptr});
  return true;
}();

}  // namespace
}  // namespace mv
