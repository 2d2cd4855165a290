/*
 * Supplies the tap base class with its gate, refusal hint and action: with the paddle selected, a
 * tap sets the achievement flag and starts the shared escape, passing the completion sound as
 * callback.
 */
#include "game/endings/canoe.h"

#include "game/endings/ChapterTwoEscape.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(canoe);

bool canoe::PressGate() { return VariblesGlobal::SelectObject == "canoePaddle"; }

std::string canoe::RefusalHint() { return VariblesGlobalText::Text46; }

void canoe::TakeObject() {
  VariblesGlobal::Achievement3 = 1;
  EscapeChapterTwo(kEscapeByBoat, [this] { SoundComplete(); });
}

void canoe::SoundComplete() { SpawnSoundObject("Sound/SoundComplete"); }

}  // namespace mv::game
