#pragma once
// The base of the debuffs that cost their card its turn. Once one has done so, it loses a layer whenever a turn ends.

#include "engine/core/Color.h"
#include "game/buffs/Debuff.h"

namespace Game::Cards::Buff {

class TurnSkippingBuff : public Debuff {
public:
    void OnAdd() override;
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;

protected:
    TurnSkippingBuff(std::string caption, Color color) : caption_(std::move(caption)), color_(color) {}

private:
    Routine RemoveBuff();

    std::string caption_;
    Color color_;
    bool shouldRemoveBuff_ = false;
};

} // namespace Game::Cards::Buff
