/*
 * Reads texts.json into a table by language and copies the chosen language into the static text
 * fields. Slot ties a key's spelling to its field, and the loader puts each key of the file
 * through it, which is why Fill can write through the returned pointer without a null test. Awake
 * picks the language and starts the filling.
 */
#include "game/state/VariblesGlobalText.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/platform/AppServices.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(VariblesGlobalText);

namespace {

using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

// The languages that have texts of their own, in the order the filling compares them.
constexpr const char* kTranslated[] = {"Russian", "German", "Turkish", "Spanish", "Japanese"};

std::string* Slot(std::string_view key) {
#define MV_MATCH(k) \
  if (key == #k) return &VariblesGlobalText::k;
  MV_TEXT_KEYS(MV_MATCH)
#undef MV_MATCH
  return nullptr;
}

// Read once per process: the file is content, it does not change while the game runs.
const Table& Texts() {
  // Initialised by the first call. If a check throws, the static stays uninitialised and the next
  // call reads the file again.
  static const Table table = [] {
    const auto path = Content::Current()->root() / "texts.json";
    std::ifstream in(path);
    if (!in) throw ContentError("texts.json: cannot read the file");
    nlohmann::json j;
    try {
      in >> j;
    } catch (const nlohmann::json::exception& e) {
      throw ContentError(fmt::format("texts.json: malformed JSON: {}", e.what()));
    }
    Table t;
    if (!j.contains("languages") || !j["languages"].is_object())
      throw ContentError("texts.json: expected {\"languages\": {...}}");
    for (auto& [lang, texts] : j["languages"].items()) {
      for (auto& [key, text] : texts.items()) {
        if (!Slot(key)) throw ContentError(fmt::format("texts.json: {}: unknown key {}", lang, key));
        if (!text.is_string())
          throw ContentError(fmt::format("texts.json: {}: {}: expected a string", lang, key));
        t[lang][key] = text.get<std::string>();
      }
    }
    // English must hold each listed key because it is the fallback; other languages may leave keys
    // out.
    auto en = t.find("English");
    if (en == t.end()) throw ContentError("texts.json: no English table");
#define MV_CHECK(k) \
  if (!en->second.count(#k)) throw ContentError("texts.json: English: missing key " #k);
    MV_TEXT_KEYS(MV_CHECK)
#undef MV_CHECK
    return t;
  }();
  return table;
}

}  // namespace

void VariblesGlobalText::Statics(FieldVisitor& v) {
#define MV_VISIT(k) v(#k, k);
  MV_TEXT_KEYS(MV_VISIT)
#undef MV_VISIT
}

void VariblesGlobalText::resetToProcessStart() {
#define MV_RESET(k) k.clear();
  MV_TEXT_KEYS(MV_RESET)
#undef MV_RESET
}

const std::string* VariblesGlobalText::Find(std::string_view key) { return Slot(key); }

void VariblesGlobalText::Fill(const std::string& language) {
  const Table& t = Texts();
  // English overwrites each field first, so nothing of an earlier language survives where the new
  // one lacks a key.
  for (auto& [key, text] : t.find("English")->second) *Slot(key) = text;
  for (const char* lang : kTranslated) {
    // A name outside kTranslated keeps English, even if the file has a table for it.
    if (language != lang) continue;
    if (auto it = t.find(lang); it != t.end())
      for (auto& [key, text] : it->second) *Slot(key) = text;
    break;
  }
}

void VariblesGlobalText::Awake() {
  // The system language counts only while no language has been chosen.
  SelectLanguage = VariblesGlobal::SelectLanguage.empty() ? platform::App().SystemLanguage()
                                                          : VariblesGlobal::SelectLanguage;
  Fill(SelectLanguage);
}

}  // namespace mv::game
