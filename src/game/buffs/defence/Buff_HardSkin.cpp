#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// Takes its layers off every hit.
class Buff_HardSkin final : public CardBuff {
    // Before thorns and shields, so that a hit it stops costs no shield.
    static constexpr int kHurtPriority = 20;

    void OnAdd() override { card->OnHurt.AddListener({this, &Buff_HardSkin::OnCardHurt}, kHurtPriority); }

    Routine OnCardHurt(Shared<AttackData> attack, Ref<CardDriver>) {
        if (attack->Damage > 0 && Layer() > 0) attack->Damage = std::max(0, attack->Damage - Layer());
        co_return;
    }
};
REGISTER_BUFF(Buff_HardSkin);

} // namespace Game::Cards::Buff
