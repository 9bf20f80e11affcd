/*
 * Ends a relic's subscriptions and answers the questions about hits and the board that its
 * subclasses share.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

void Relic::OnRemove() {
    // The list is emptied before the calls run, so a second OnRemove finds nothing left to end.
    for (const auto& unsubscribe : std::exchange(unsubscribers_, {})) unsubscribe();
}

void Relic::RemoveAtNextWin() { ListenInTurn<EventDefine_Game::OnGameWinCoroutine>(&Relic::Expire); }

Routine Relic::Expire() {
    RemoveSelf();
    co_return;
}

bool Relic::IsSkillCardHit(const AttackData& hit) {
    const auto attacker = hit.AttackerDriver();
    // The attack type alone is not enough: the attacker must also be present, friendly and itself
    // a skill card.
    return hit.attackType == AttackType::Skill && attacker && !attacker->IsEnemy() &&
           attacker->Data().CardClass == CardClass::Skill;
}

bool Relic::IsWoundedPlant(const GameEventMessage::OnCardHurtResolved& hurt) {
    return IsPlant(hurt.targetCard) && hurt.attackData->FinalDamage > 0 && hurt.targetCard->cardData->Health() > 0;
}

std::vector<Ref<CardDriver>> Relic::FriendsOnBoard() {
    const auto board = GridManager::Instance();
    return board ? board->GetAllFriendCardDriver() : std::vector<Ref<CardDriver>>();
}

std::vector<Ref<CardDriver>> Relic::PlantsOnBoard() {
    return Filtered(FriendsOnBoard(), [](const Ref<CardDriver>& driver) { return IsPlant(driver->Card()); });
}

} // namespace Game::ITEM::Logic
