#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// Pricks whoever hits its card, however little the hit does.
class Buff_Thron final : public CardBuff {
    static constexpr int kHurtPriority = 10;

    void OnAdd() override { card->OnHurt.AddListener({this, &Buff_Thron::BeforeHurt}, kHurtPriority); }

    Routine BeforeHurt(Shared<AttackData> attack, Ref<CardDriver>) {
        if (Layer() <= 0 || !attack->attacker) co_return;
        // The prick names no attacker, so thorns never answer thorns.
        attack->attacker->Hurt(MakeShared<AttackData>(AttackData{.attackType = AttackType::Nail, .Damage = Layer()}));
    }
};
REGISTER_BUFF(Buff_Thron);

} // namespace Game::Cards::Buff
