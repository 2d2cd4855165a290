#include "game/ui/PauseMenu.h"

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Input.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PauseMenu);

namespace {

constexpr const char* kPanel = "PanelPause";
constexpr const char* kSetup = "PanelSetup";
constexpr const char* kControls = "PanelControls";
constexpr const char* kHintMark = "controls-hint";

}  // namespace

void PauseMenu::Awake() { LookDot = Ref<GameObject>(Find("LookDot")); }

void PauseMenu::Start() {
  // Once for this data folder: the mark is a file beside the save file. A mark that cannot be
  // written only means the hint comes again.
  std::error_code ec;
  const std::filesystem::path mark = platform::DataDir() / kHintMark;
  if (std::filesystem::exists(mark, ec)) return;
  ShowUnderCanvas("UI/PanelControls", kControls);
  std::filesystem::create_directories(platform::DataDir(), ec);
  std::ofstream(mark) << "shown\n";
}

bool PauseMenu::Paused() {
  World* w = World::Current();
  return w && w->timeScale() == 0.0f;
}

void PauseMenu::Resume() {
  // The panel starts the clock as it goes (PanelPause).
  if (GameObject* panel = Find(kPanel)) Destroy(panel);
  else if (World* w = World::Current()) w->SetTimeScale(1.0f);
}

void PauseMenu::Pause() {
  if (Find(kPanel)) return;
  // The start's hint would stand under the pause; the pause panel shows it again on request.
  if (GameObject* hint = Find(kControls)) DestroyImmediate(hint);
  ShowUnderCanvas("UI/PanelPause", kPanel);
  if (World* w = World::Current()) w->SetTimeScale(0.0f);
}

void PauseMenu::Update() {
  if (Input::KeyPressed(Input::Key::Back)) {
    // What lies on top goes first: a panel opened from the pause panel, then the pause itself.
    // The hint shown at the level's start lets play go on under it, and Escape pauses then; on
    // a pause it is one asked for from the pause panel.
    const bool paused = Find(kPanel) != nullptr;
    if (GameObject* top = Find(kSetup)) Destroy(top);
    else if (GameObject* hint = paused ? Find(kControls) : nullptr) Destroy(hint);
    else if (paused) Resume();
    else Pause();
  } else if (Input::KeyPressed(Input::Key::FocusLost)) {
    Pause();
  }
  const bool captured = platform::Options::Get().mouseLook == platform::MouseLookMode::Captured;
  // Hidden in a cabinet or knocked down, the player needs the pointer for the icon that lets
  // him out, and has nothing to look at.
  Input::SetPointerCaptured(captured && !Find(kPanel) && VariblesGlobal::PlayerHide == 0);
  if (GameObject* dot = LookDot.Get()) dot->SetActive(captured || Input::PadConnected());
}

void PauseMenu::OnDestroy() {
  // Leaving the level (the main menu from the pause panel) gives the mouse back.
  Input::SetPointerCaptured(false);
}

}  // namespace mv::game
