/*
 * Closes the panel it is attached to, or logs a warning without one.
 */
#include "game/events/effects/EF_Exit.h"

#include "game/events/GameEventPanel.h"

void Game::Events::Effects::EF_Exit::Execute(Player&, const CustomAttribute&) {
    if (panel) return panel->ClosePanel();
    Log::Warning("无法EXIT,找不到PANEL");
}
