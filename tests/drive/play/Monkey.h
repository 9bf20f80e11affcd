#pragma once
// Clicks, drags and types anywhere at any moment, the quit buttons aside. Left to that alone it would seldom see more
// than the first battle, so now and then it lets a pilot take a few steps.

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class GameSession;
class Pilot;

class Monkey {
public:
    Monkey(GameSession& game, Pilot& pilot, int seed) : game_(game), pilot_(pilot), random_(~seed) {}

    void Act();

private:
    void Fidget();
    void PressAKey();
    void TypeNonsense();
    // Mostly on a control.
    Vec2 Aim();

    GameSession& game_;
    Pilot& pilot_;
    RandomGenerator random_;
};
