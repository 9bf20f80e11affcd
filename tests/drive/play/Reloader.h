#pragma once
// Leaves for the menu and continues, once after every save. A run that comes back changed is a logged error.

#include "engine/core/Tracked.h"

class GameSession;

class Reloader final : public Tracked {
public:
    explicit Reloader(GameSession& game);

    void ReloadIfDue();
    // Leaves for the menu and continues at once, which fights the battle again from its start.
    void Restart();

private:
    void OnSaved() { due_ = true; }
    bool Settle();

    GameSession& game_;
    bool due_ = false;
};
