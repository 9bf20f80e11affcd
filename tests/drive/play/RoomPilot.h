#pragma once
// The pilot's steps on the map and in the rooms between battles. Each returns false when there was nothing to do.

#include <functional>

#include "drive/play/Controls.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/GameEnums.h"

class Policy;

class RoomPilot {
public:
    RoomPilot(GameSession& game, Policy& policy) : game_(game), policy_(policy), controls_(game) {}

    bool Act(SceneType room);
    bool ChooseOption(std::string_view prefix);

private:
    using CardRating = std::function<float(const Card&)>;

    bool Travel();
    bool TakeOffer();
    bool Shop();
    bool Camp();
    bool Bathe();
    bool Merge();
    // Puts the best card of the grid into its slot.
    bool ChooseFromGrid(const CardRating& rate);
    bool ChooseAndConfirm(const CardRating& rate);
    // Looks at the screen afresh.
    bool UseNow(std::string_view name) { return Controls(game_).Use(name); }

    GameSession& game_;
    Policy& policy_;
    const Controls controls_;
};
