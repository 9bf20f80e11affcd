#pragma once
// A script for one battle, named by its definition and owned by the battle room. Once a subclass has set up the wave
// generator, it queues a made-up wave at every turn end.

#include <optional>

#include "engine/scene/Component.h"
#include "game/battle/waves/AutoBattleConfigGenerator.h"
#include "game/services/messages/GameEventMessage.h"

class SpecialLevelDesign : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Routine ExecutePerTurn() { return {}; }
    virtual void OnCardKilled(Shared<GameEventMessage::OnCardKilled>) {}

    // Only the first call counts.
    void InitSummonGenerator(std::vector<CardType> pool, Curve budgetByTurn);

private:
    Routine OnBattleEnd();
    void SummonByAutoGenerator();

    std::optional<AutoBattleConfigGenerator> summonGenerator_;
};
