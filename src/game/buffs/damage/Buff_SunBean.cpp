/*
 * Banks the damage dealt to its card and pays out sun whenever the bank covers the price in
 * "value". The bank belongs to the buff, not to the card's object, so it carries over from hit to
 * hit.
 */
#include "game/battle/BattleManager.h"
#include "game/buffs/Debuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// The damage that its card survives turns into sun for the player. It loses a layer as each resolution begins.
class Buff_SunBean final : public Debuff {
    using PhaseStart = EventDefine_Game::OnBattleStartCoroutine;

    void OnDriverBind(Ref<CardDriver>) override {
        EventMgrCoroutine::AddListener<PhaseStart>({this, &Buff_SunBean::HandleOnTurnEnd});
    }
    void OnDriverDisBind(Ref<CardDriver>) override {
        EventMgrCoroutine::RemoveListener<PhaseStart>({this, &Buff_SunBean::HandleOnTurnEnd});
    }

    Routine HandleOnTurnEnd() {
        RemoveLayer();
        co_return;
    }

    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver> self) override {
        if (attack->FinalDamage <= 0) co_return;
        const int damagePerSun = GetVal("value");
        // Keeps zero out of the division and the remainder below; without a positive price nothing
        // is banked either.
        if (damagePerSun <= 0) co_return;
        accumulatedDamage_ += attack->FinalDamage;
        const int sun = accumulatedDamage_ / damagePerSun;
        // Keeps the change: at 10 damage per sun, a hit of 7 pays nothing, and a following 8 makes
        // 15, which pays 1 and leaves 5.
        accumulatedDamage_ %= damagePerSun;
        if (sun > 0) BattleManager::Instance()->AddSunCount(sun, self->Position());
    }

    int accumulatedDamage_ = 0;
};
REGISTER_BUFF(Buff_SunBean);

} // namespace Game::Cards::Buff
