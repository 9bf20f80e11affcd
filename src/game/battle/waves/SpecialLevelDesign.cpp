/*
 * Ties a battle script to two events for as long as it is enabled: the turn end, which queues a
 * generated wave and then runs the subclass's own step, and a card's death, which goes to a
 * virtual hook.
 */
#include "game/battle/waves/SpecialLevelDesign.h"

#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/registry/ComponentClass.h"
#include "game/battle/EnemyGenerator.h"
#include "game/services/messages/EventDefine_Game.h"

// A subclass that overrides this must call it, or it gets neither waves nor kills. OnCardKilled is
// virtual, so the pointer registered here reaches the subclass's version.
void SpecialLevelDesign::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &SpecialLevelDesign::OnBattleEnd});
    EventMgr::AddListener<GameEventMessage::OnCardKilled>({this, &SpecialLevelDesign::OnCardKilled});
}

void SpecialLevelDesign::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>({this, &SpecialLevelDesign::OnBattleEnd});
    EventMgr::RemoveListener<GameEventMessage::OnCardKilled>({this, &SpecialLevelDesign::OnCardKilled});
}

void SpecialLevelDesign::InitSummonGenerator(std::vector<CardType> pool, Curve budgetByTurn) {
    // A second call would otherwise replace the generator and set its turn count back to 0.
    if (summonGenerator_) return;
    summonGenerator_.emplace(
        AutoBattleConfigGenerator::Settings{.enemyTypes = std::move(pool), .weightCurve = std::move(budgetByTurn)});
}

Routine SpecialLevelDesign::OnBattleEnd() {
    // The wave is queued before the subclass's step begins, so that step can count on it.
    SummonByAutoGenerator();
    co_await ExecutePerTurn();
}

void SpecialLevelDesign::SummonByAutoGenerator() {
    const auto enemies = EnemyGenerator::Instance();
    // Returning before GetNext keeps the turn count still, so the curve starts at turn 0 with the
    // first wave actually asked for.
    if (!enemies || !summonGenerator_) return;
    if (const auto wave = summonGenerator_->GetNext(); !wave.empty()) enemies->EnqueueData(wave);
}

REGISTER_COMPONENT(SpecialLevelDesign);
