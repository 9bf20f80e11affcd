/*
 * Pictures the console after two commands, then with a third typed in for its suggestions.
 */
#include "drive/shots/Shots.h"

REGISTER_TOUR("console", [](GameSession& game, const Snap& snap) {
    game.EnterRoom(SceneType::OverWorld);
    game.Console("pool stats");
    game.Console("draw many");
    game.Step();
    snap("first_words");
    game.Type("deck add sun");
    game.Step();
    snap("suggestions");
});
