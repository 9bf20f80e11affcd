#include "framework/event/EventMgrCoroutine.h"
#include "game/cards/Rules.h"
#include "game/services/messages/EventDefine_Dialog.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// The second boss: it grows stronger every turn, is driven back by enough damage within one turn, and blows up the
// whole board when it sinks.
class CS_PirateShip final : public OnHurtSkill {
    static constexpr int kSelfDestructDamage = 30;

    void OnAdd() override {
        OnHurtSkill::OnAdd();
        EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &CS_PirateShip::OnBattleEnd});
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        Skills().AddCardBuff("Power", GetVal("PowerUp"));
        return nullptr;
    }

    void BeforeHurt(AttackData& attack, Ref<CardDriver> self) override {
        const int accumulated = GetVal("AccumulateHurtDanage") + attack.Damage;
        const bool isDrivenBack = accumulated >= GetVal("HurtThreshold");
        SetVal("AccumulateHurtDanage", isDrivenBack ? 0 : accumulated);
        if (!isDrivenBack) return;
        SetVal("HurtThreshold", GetVal("HurtThreshold") + GetVal("HurtThresholdUp"));
        if (self->IsOnBoard()) Retreat(self);
    }

    static void Retreat(const Ref<CardDriver>& ship) {
        const Ref<CardGrid> origin = ship->TargetGrid();
        if (const auto behind = CardSkillUtils::FindNearGrid(ship->IsEnemy() ? GridDir::up : GridDir::down, origin)) {
            // Not even a heavy card holds the ship, and a plant that is shoved aside counts as newly placed.
            if (const auto occupant = behind->GetCardDriver()) origin->SetCard(occupant, false, true);
            behind->SetCard(ship, false, false);
            EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPirateShipBackWard>();
        }
        PlayMoveSound(ship);
    }

    Routine OnBattleEnd() {
        SetVal("AccumulateHurtDanage", 0);
        co_return;
    }

    Routine OnCardKilled(Ref<CardDriver> self) override {
        Explode(self);
        HurtAll(AllCards(), {.Damage = kSelfDestructDamage, .attacker = self});
        return nullptr;
    }
};
REGISTER_SKILL(CS_PirateShip);

} // namespace Game::Cards::Skill
