// Both chapters' maps: at the start, part of the way along, and before the boss.

#include "drive/shots/Shots.h"
#include "game/overworld/MapManager.h"
#include "game/run/RogueManager.h"

namespace {

constexpr float kLayOutSeconds = 2.5f;

void ShowAfter(GameSession& game, int steps) {
    for (int step = 0; step < steps; ++step) {
        // Taking the first open node each time marks a route without playing its rooms.
        const auto node = MapManager::Instance()->GetMap()->OpenNodes().front();
        node->Layer->Visit(node);
    }
    // Entered only after the visits, so that the map opens with the route already on it.
    game.EnterRoom(SceneType::OverWorld);
    game.Wait(kLayOutSeconds);
}

void Maps(GameSession& game, const Snap& snap) {
    game.StartRun();
    ShowAfter(game, 0);
    snap("court");
    ShowAfter(game, 6);
    game.Click("Legend_Fire");
    game.Wait(1.35f);
    snap("court_legend");
    game.Hover(Vec2(2));

    RogueManager::Instance()->TryLoadNextMap();
    ShowAfter(game, 2);
    snap("beach");
    // These come on top of the two steps above, fifteen in this chapter.
    ShowAfter(game, 13);
    snap("beach_boss");
}

} // namespace

REGISTER_TOUR("map", Maps);
