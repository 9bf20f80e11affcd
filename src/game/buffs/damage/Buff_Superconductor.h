#pragma once
// "Superconductor": electricity hurts its card as many times over as it has layers, until the turn ends.

#include "game/buffs/Debuff.h"

namespace Game::Cards::Buff {

class Buff_Superconductor final : public Debuff {
public:
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override;

private:
    Routine RemoveSelf();
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Superconductor;
