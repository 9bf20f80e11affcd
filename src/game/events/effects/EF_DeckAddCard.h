#pragma once
// Adds the card named in "value" to the deck.

#include "game/events/effects/EventEffectBase.h"

namespace Game::Events::Effects {

class EF_DeckAddCard final : public EventEffectBase {
public:
    void Execute(Player& player, const CustomAttribute& attribute) override;
};

} // namespace Game::Events::Effects
