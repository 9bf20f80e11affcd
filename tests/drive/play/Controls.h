#pragma once
// What could be clicked at the moment when it was made.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PointerEvents.h"

class GameSession;

class Controls {
public:
    explicit Controls(GameSession& game);

    std::optional<PointerTarget> Find(std::string_view name) const;
    // Those named by the prefix and a number, as "Offer_2" is by "Offer_".
    std::vector<PointerTarget> Numbered(std::string_view prefix) const;
    // Each clicks, and waits for what that sets off. False when there is no such control.
    bool Use(const std::optional<PointerTarget>& target) const;
    bool Use(std::string_view name) const { return Use(Find(name)); }

private:
    GameSession& game_;
    std::vector<PointerTarget> targets_;
};

// All that is written on an element of the interface.
std::string TextOf(const Ref<SceneObject>& object);
