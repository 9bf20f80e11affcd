#pragma once
// Puts together the panels that lie over a scene. The scene owns them, and the game reaches each through its Instance.

#include "engine/core/Ref.h"

class AtlasUI;

namespace Game::UI {
class PlayerStatuUIRenderer;
}

namespace Overlays {

// For both scenes: tooltips, the collection view, the formula panel, the atlas, questions and notices.
Ref<AtlasUI> BuildShared();
// For a run: those, and the top bar, floating text, card flights, coins and the loss screen. The top bar leaves the
// top right corner (36 units) free for the settings button.
Ref<Game::UI::PlayerStatuUIRenderer> BuildForRun();

} // namespace Overlays
