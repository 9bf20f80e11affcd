#pragma once
// The base of the buffs whose layers, which may be negative, add to their card's attack.

#include "game/cards/skill/CardBuff.h"

namespace Game::Cards::Buff {

class AttackBonusBuff : public CardBuff {
public:
    void OnAdd() override;
    void OnRemove() override;
    void SetLayer(int value) override;

protected:
    explicit AttackBonusBuff(std::string passKey) : passKey_(std::move(passKey)) {}

private:
    std::string passKey_;
    // The layers again, shared with the pass, which stays on the card's data when the card is dropped.
    Shared<int> bonus_ = MakeShared<int>(0);
};

} // namespace Game::Cards::Buff
