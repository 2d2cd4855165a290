// Fuzzes the scenario script parser: any text either parses into lines of tokens or is refused
// with a ScriptError naming the line; literals are read back from every token.
#include <cstdint>
#include <string>

#include "app/scenario/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (const auto& line : mv::scenario::Parse("fuzz.scn", text))
      for (const auto& token : line.args) {
        mv::Value v;
        mv::scenario::LiteralValue(token, v);
      }
  } catch (const mv::scenario::ScriptError&) {
  }
  return 0;
}
