#pragma once
// Closes its event panel.

#include "game/events/effects/EventEffectBase.h"

namespace Game::Events::Effects {

class EF_Exit final : public EventEffectBase {
public:
    void Execute(Player& player, const CustomAttribute& attribute) override;
};

} // namespace Game::Events::Effects
