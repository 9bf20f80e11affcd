#pragma once
// "Ice": builds up until it freezes its card, then starts again from nothing with a higher threshold. The layers that
// attach it never freeze, however many they are.

#include "game/buffs/Debuff.h"

namespace Game::Cards::Buff {

class Buff_Ice final : public Debuff {
public:
    void OnAdd() override;
    bool IsAbleToAdd() const override;

private:
    int Threshold() const { return GetVal("threshold"); }
    void OnLayerChange(CardBuff& buff, int oldLayer, int newLayer);
    void StartOver();
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Ice;
