#pragma once
// The strip of skill and buff icons on a card's face.

#include <vector>

#include "game/cards/CardsFwd.h"

namespace Game::Cards::Buff {

class ICardIconRenderer {
public:
    virtual void Clear() = 0;
    virtual void UpdateLayerText(CardBuff& buff, int oldVal, int newVal) = 0;
    // One icon for each skill that does not hide its own, in that order.
    virtual void UpdateView(const std::vector<Shared<CardSkillBase>>& skills) = 0;

protected:
    ~ICardIconRenderer() = default;
};

} // namespace Game::Cards::Buff
