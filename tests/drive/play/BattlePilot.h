#pragma once
// The pilot's steps in a battle: one move, or the end of the turn.

#include "drive/play/Move.h"

class GameSession;
class Policy;
class SceneObject;

class BattlePilot {
public:
    BattlePilot(GameSession& game, Policy& policy) : game_(game), policy_(policy) {}

    // False when there was nothing to do.
    bool Act();

private:
    bool PlayFromHand(const Move& move);
    bool DragOnBoard(const Move& move);
    // Waits for things to come to rest. False when the turn is no longer in the player's hands.
    bool Settle();
    bool ClickOn(const Ref<SceneObject>& object);

    GameSession& game_;
    Policy& policy_;
};
