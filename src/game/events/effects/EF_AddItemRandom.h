#pragma once
// Gives one of the relics named in "value", a list with commas.

#include "game/events/effects/EventEffectBase.h"

namespace Game::Events::Effects {

class EF_AddItemRandom final : public EventEffectBase {
public:
    void Execute(Player& player, const CustomAttribute& attribute) override;
};

} // namespace Game::Events::Effects
