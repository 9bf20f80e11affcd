#pragma once
// Leaves for the room named in "value".

#include "game/events/effects/EventEffectBase.h"

namespace Game::Events::Effects {

class EF_SwitchScene final : public EventEffectBase {
public:
    void Execute(Player& player, const CustomAttribute& attribute) override;
};

} // namespace Game::Events::Effects
