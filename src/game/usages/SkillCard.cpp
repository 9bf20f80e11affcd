/*
 * Thin wrappers through which the skill cards reach the board, the deck and the battle. The board
 * helpers expect a GridManager to exist, while Draw and GainSun do nothing without their manager.
 */
#include "game/usages/SkillCard.h"

#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/services/GameManager.h"

namespace Game::Cards::Usage {

void PlayedOnCard::SkillHit(const Ref<CardDriver>& victim, int damage, CardCallback onKill) const {
    // The hit names the played card's driver as attacker and carries the Skill attack type, which
    // lets hurt hooks tell who dealt it.
    victim->Hurt({.attackType = AttackType::Skill, .Damage = damage, .OnKill = std::move(onKill), .attacker = driver});
}

std::vector<Ref<CardDriver>> Friends() { return GridManager::Instance()->GetAllFriendCardDriver(); }

std::vector<Ref<CardDriver>> FriendlyCreatures() {
    return Filtered(Friends(), [](const Ref<CardDriver>& ally) { return ally->Data().IsCreature(); });
}

std::vector<Ref<CardDriver>> Enemies() { return GridManager::Instance()->GetAllEnemyCardDriver(); }

void MoveTo(const Ref<CardDriver>& mover, const Ref<CardGrid>& cell) {
    // The display event stays off because the card was planted before; with it on, skills that act
    // in OnCardDisplay, such as CS_CoffeeBean, would run again on each move.
    cell->SetCard(mover, /*isImmediately=*/false, /*triggerOnCardDisplayEvent=*/false);
}

Ref<CardGrid> FreeCellBeside(const Ref<CardGrid>& cell, GridDir direction) {
    const auto neighbour = GridManager::Instance()->GetNearGrid(cell, direction);
    return neighbour && neighbour->IsEmpty() ? neighbour : nullptr;
}

void PlayRustle(const Ref<CardDriver>& target) { PlaySoundAt("draw2", target->Position(), 0.4f); }

Routine Draw(int count, const Ref<Card>& excluded) {
    const auto deck = DeckManager::Instance();
    // A count of 0 or less gives an empty routine.
    return deck && count > 0 ? deck->DrawCards(count, excluded.Pin()) : Routine();
}

void GainSun(int count, Vec3 from) {
    if (const auto battle = BattleManager::Instance()) battle->AddSunCount(count, from);
}

void EndTurnNextFrame() {
    GameManager::Instance()->WaitToNextFrame({BattleManager::Instance(), &BattleManager::EndMyTurnForce});
}

} // namespace Game::Cards::Usage
