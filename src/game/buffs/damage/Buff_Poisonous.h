#pragma once
// "Venom": hurts its card by its layers whenever the card acts, and loses a layer each time.

#include "game/buffs/Debuff.h"

namespace Game::Cards::Buff {

class Buff_Poisonous final : public Debuff {
public:
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    void Trigger(int incentive, Ref<CardDriver> self, CardCallback onKill) override;
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Poisonous;
