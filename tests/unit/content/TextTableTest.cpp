// Checks the shipped text table content/texts.json: every language supplies exactly the keys it
// translates (the rest fall back to English when the table is filled), the fixed rows stay as
// written, and every text is clean UTF-8 that wraps on signs and panels like its English text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/state/VariblesGlobalText.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> Range(int first, int last) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back("Text" + std::to_string(i));
  return keys;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The game's own key list, in its order: the file must hold exactly these.
const std::vector<std::string>& TableOrder() {
#define MV_NAME(k) #k,
  static const std::vector<std::string> order = {MV_TEXT_KEYS(MV_NAME)};
#undef MV_NAME
  return order;
}

struct LanguageCase {
  std::string name;
  std::vector<std::string> keptEnglish;  // keys this language has no text of its own for
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c) { return out << c.name; }

const std::vector<LanguageCase>& Translations() {
  static const std::vector<LanguageCase> cases = {
      {"Russian", {}},
      {"German", Range(57, 61)},
      {"Spanish", Join({Range(57, 61), {"NO_translate1", "NO_translate2"}})},
      {"Turkish", Range(57, 61)},
      {"Japanese", Join({Range(29, 35), {"Text43"}, Range(57, 61),
                         {"NO_translate1", "NO_translate2"}})},
  };
  return cases;
}

const Json& Table() {
  static const Json table = [] {
    std::ifstream in(MV_TEST_CONTENT_DIR "/texts.json", std::ios::binary);
    if (!in) return Json();
    return Json::parse(in, nullptr, false);
  }();
  return table;
}

std::vector<std::string> KeysOf(const Json& section) {
  std::vector<std::string> keys;
  for (const auto& item : section.items()) keys.push_back(item.key());
  return keys;
}

// Strict decoder: rejects stray continuation bytes, truncated and overlong sequences, UTF-16
// surrogates and code points past U+10FFFF, and any control character except the line break
// that signs and panels wrap on (a tab or carriage return would show as a box in the font).
bool IsCleanUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    int length = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[length] || cp > 0x10FFFF) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if ((cp < 0x20 && cp != '\n') || cp == 0x7F) return false;
    i += length;
  }
  return true;
}

size_t LineBreaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class TextTable : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Table().is_object()) << "content/texts.json is missing or not valid JSON";
    ASSERT_TRUE(Table().contains("order"));
    ASSERT_TRUE(Table().contains("languages"));
  }
  const Json& Languages() const { return Table().at("languages"); }
  const Json& English() const { return Languages().at("English"); }
};

TEST_F(TextTable, OrderIsTheFullKeyListOfTheGame) {
  EXPECT_EQ(Table().at("order").get<std::vector<std::string>>(), TableOrder());
}

TEST_F(TextTable, HasExactlyTheSixInterfaceLanguages) {
  std::vector<std::string> expected = {"English"};
  for (const auto& c : Translations()) expected.push_back(c.name);
  std::vector<std::string> actual = KeysOf(Languages());
  std::sort(expected.begin(), expected.end());
  std::sort(actual.begin(), actual.end());
  EXPECT_EQ(actual, expected);
}

TEST_F(TextTable, EnglishHasEveryKeyInTableOrder) {
  EXPECT_EQ(KeysOf(English()), TableOrder());
}

// The rows fixed for every language, English included, compared byte for byte.
TEST_F(TextTable, FixedRowsAreVerbatim) {
  struct Row {
    const char* language;
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {"English", "Text1", "No more bullets."},
      {"Russian", "Text1", "Закончились патроны."},
      {"German", "Text1", "Keine Munition mehr."},
      {"Turkish", "Text1", "Daha fazla mühimmat yok."},
      {"Spanish", "Text1", "Los cartuchos han acabado."},
      {"Japanese", "Text1", "弾薬が終わりました。"},
      {"English", "Text25", "START"},
      {"Russian", "Text25", "СТАРТ"},
      {"German", "Text25", "START"},
      {"Turkish", "Text25", "BAŞLANGIÇ"},
      {"Spanish", "Text25", "ARRANQUE"},
      {"Japanese", "Text25", "スタート"},
      {"English", "Text55", "Easy"},
      {"Russian", "Text55", "Легко"},
      {"German", "Text55", "Leicht"},
      {"Turkish", "Text55", "Kolay"},
      {"Spanish", "Text55", "Fácil"},
      {"Japanese", "Text55", "イージー"},
      // English is compared by the game's content and tests as written, typos and all.
      {"English", "Text24", "Sensibility"},
      {"English", "Text44", "You need a hammer and nails ,\n to retair the ladder."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.language) + " " + row.key);
    const Json& section = Languages().at(row.language);
    ASSERT_TRUE(section.contains(row.key));
    EXPECT_EQ(section.at(row.key).get<std::string>(), row.text);
  }
}

class TranslatedLanguage : public TextTable, public testing::WithParamInterface<LanguageCase> {
 protected:
  const Json& Section() const { return Languages().at(GetParam().name); }
};

// A key a language must leave to English would hide the fallback; a missing one would show
// English where a translation belongs; an unknown key is a typo no component ever reads.
TEST_P(TranslatedLanguage, SuppliesExactlyItsKeysInTableOrder) {
  ASSERT_TRUE(Languages().contains(GetParam().name));
  const std::set<std::string> kept(GetParam().keptEnglish.begin(), GetParam().keptEnglish.end());
  std::vector<std::string> expected;
  for (const auto& key : TableOrder()) {
    if (!kept.contains(key)) expected.push_back(key);
  }
  EXPECT_EQ(KeysOf(Section()), expected);
}

TEST_P(TranslatedLanguage, VillageSignKeepsItsName) {
  ASSERT_TRUE(Languages().contains(GetParam().name));
  ASSERT_TRUE(Section().contains("Text47"));
  EXPECT_NE(Section().at("Text47").get<std::string>().find("MORVENDALE"), std::string::npos);
}

// Signs and panels are laid out for the English line breaks, so a translation keeps their count.
TEST_P(TranslatedLanguage, KeepsTheEnglishLineBreaks) {
  ASSERT_TRUE(Languages().contains(GetParam().name));
  for (const auto& item : Section().items()) {
    if (!English().contains(item.key()) || !item.value().is_string()) continue;
    EXPECT_EQ(LineBreaks(item.value().get<std::string>()),
              LineBreaks(English().at(item.key()).get<std::string>()))
        << item.key();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLanguage, testing::ValuesIn(Translations()),
                         [](const auto& info) { return info.param.name; });

TEST_F(TextTable, EveryTextIsNonEmptyCleanUtf8) {
  for (const auto& language : Languages().items()) {
    for (const auto& item : language.value().items()) {
      SCOPED_TRACE(language.key() + " " + item.key());
      ASSERT_TRUE(item.value().is_string());
      const auto text = item.value().get<std::string>();
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(IsCleanUtf8(text));
    }
  }
}

}  // namespace
