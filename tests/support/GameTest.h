#pragma once
// The base of tests that play the real scenes. The game starts at the menu, with no saves.

#include "drive/GameSession.h"
#include "support/EngineTest.h"

class GameTest : public EngineTest {
protected:
    // A new run with no room on the table yet.
    void StartRun() { game.StartRun(); }

    GameSession game;
};
