/*
 * Pictures every Lua event under its own id, then takes options in two of them.
 */
#include "drive/shots/Shots.h"
#include "game/events/GameEventMgr.h"

namespace {

void VisitEvents(GameSession& game, const Snap& snap) {
    game.EnterRoom(SceneType::OverWorld);
    const auto show = [&](const std::string& id) {
        GameEventMgr::Instance()->DebugDisplayEventById(id, 0);
        game.Idle();
    };
    for (const std::string& id : GameEventMgr::GetAllLuaEventIds()) {
        show(id);
        snap(id);
    }

    // Shown again, since the loop has left the last event of the list on display.
    show("sun_lender");
    game.Hover(GameSession::PointOf("EventOption_0"));
    game.Idle();
    snap("option_tooltip");
    game.Click("EventOption_0");
    game.Idle();
    snap("ending");
    show("bone_mill");
    game.Click("EventOption_0");
    game.Idle();
    snap("pick");
}
REGISTER_TOUR("event", VisitEvents);

} // namespace
