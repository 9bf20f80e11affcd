#pragma once
// Adds one of the cards named in "value", a list with commas, to the deck.

#include "game/events/effects/EventEffectBase.h"

namespace Game::Events::Effects {

class EF_DeckAddCardRandom final : public EventEffectBase {
public:
    void Execute(Player& player, const CustomAttribute& attribute) override;
};

} // namespace Game::Events::Effects
