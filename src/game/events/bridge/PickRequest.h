#pragma once
// The course that every pick of an event takes: close the event panel, pay, open the pick dialog, apply the choice. It
// runs as a routine of the run manager, which owns it.

#include <functional>
#include <optional>

#include "game/card_ui/collection/UICardDisplayManager.h"

class Player;

struct PickRequest {
    using Cards = UICardDisplayManager::CardList;

    struct Offer {
        Cards candidates;
        int minPick = 1;
        int maxPick = 1;
        std::string hint;
        UICardDisplayManager::SortType sortType = UICardDisplayManager::SortType::ByType;
    };

    // Does nothing outside a run. A request whose selection is replaced by another ends with no effect.
    static void Start(PickRequest request);

    // Optional. False ends the request.
    std::function<bool()> pay;
    // Too few candidates for `minPick` end the request.
    std::function<Offer(const Player&)> offer;
    // Only for a confirmed choice within the offer's bounds.
    std::function<void(const Cards&)> apply;
};
