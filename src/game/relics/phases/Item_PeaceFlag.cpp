/*
 * Hooks the attack skill of plants to collect those that attacked this turn, then gives one armour
 * to the living plants that are not in that list. Plants are hooked when the relic is gained, when
 * they are placed and again at each turn start, which also empties the list.
 */
#include "game/relics/CardWatches.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Every plant that did not attack gains armour at the end of the turn.
class Item_PeaceFlag final : public Relic {
    static constexpr int ShieldAmount = 1;
    static constexpr float kPause = 0.1f;

    void OnAdd() override {
        Listen<GameEventMessage::OnCardDisplay>(&Item_PeaceFlag::OnPlaced);
        Listen<GameEventMessage::OnCardKilled>(&Item_PeaceFlag::OnKilled);
        ListenInTurn<EventDefine_Game::OnBattleStartCoroutine>(&Item_PeaceFlag::OnTurnStart);
        ListenInTurn<EventDefine_Game::OnBattleEndCoroutine>(&Item_PeaceFlag::OnTurnEnd);
        RegisterBoard();
    }

    void OnRemove() override {
        Relic::OnRemove();
        // The attack callbacks hold `this`, so they must not outlive the relic.
        attackListeners.Clear();
    }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) { Register(message->targetCard); }

    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) {
        attackListeners.Remove(message->deadCard);
        std::erase(attackedThisTurn, Ref<Card>(message->deadCard));
    }

    Routine OnTurnStart() {
        attackedThisTurn.clear();
        RegisterBoard();
        co_return;
    }

    Routine OnTurnEnd() {
        bool rewarded = false;
        for (const auto& plant : PlantsOnBoard()) {
            if (!IsLiving(plant) || Contains(attackedThisTurn, Ref<Card>(plant->Card()))) continue;
            co_await Seconds(kPause);
            // The plant may have died during the pause, so it is checked again before it is
            // touched.
            if (!IsLiving(plant)) continue;
            plant->AddDefence(ShieldAmount);
            rewarded = true;
        }
        if (rewarded) TriggerEffectFeedback();
    }

    void RegisterBoard() {
        for (const auto& plant : PlantsOnBoard()) Register(plant->Card());
    }

    void Register(const Shared<Card>& card) {
        const auto attack = card->SkillManager->TryGetSkill<CS_Attack>();
        // A plant without `CS_Attack` is never hooked, so it never enters the list and earns
        // armour each turn. `Has` is needed because the whole board is registered again every
        // turn.
        if (!attack || !IsPlant(card) || attackListeners.Has(card)) return;
        attack->OnAttackTarget.Add(
            {attackListeners.Add(card), [this, plant = Ref<Card>(card)] { attackedThisTurn.push_back(plant); }});
    }

    CardWatches attackListeners;
    std::vector<Ref<Card>> attackedThisTurn;
};
REGISTER_RELIC(Item_PeaceFlag);

} // namespace Game::ITEM::Logic
