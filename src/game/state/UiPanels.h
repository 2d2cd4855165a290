// Showing user-interface resources over the current scene: the info box, the loading panel and
// the other panels and icons the game instantiates under the UI root "Canvas".
#pragma once

#include <string>

namespace mv {
class GameObject;
}

namespace mv::game {

// Instantiates `resource`, names the new object `name` and puts it under "Canvas" keeping its
// local layout. Without a "Canvas" the object stays at the scene root.
GameObject* ShowUnderCanvas(const std::string& resource, const std::string& name);

// "show info box": shows `text` for 5 s, unless an info box is already up (then the message is
// dropped, not queued). Returns the new box, or null when the message was dropped.
GameObject* ShowInfoBox(const std::string& text);

// "show loading panel": the full-screen "UI/PanelLoad", removed with the scene.
void ShowLoadingPanel();

}  // namespace mv::game
