#pragma once
// Makes up the waves of a boss battle. Each turn has a budget that grows along a curve and shrinks when the enemies
// already dominate; it is spent on the lanes where the player is weak. The level design owns it.

#include <vector>

#include "engine/tween/Curve.h"
#include "game/services/definitions/BattleConfig.h"

class AutoBattleConfigGenerator {
public:
    struct Settings {
        // Empty is every enemy creature.
        std::vector<CardType> enemyTypes;
        // The budget by turn.
        Curve weightCurve{{{0, 4}, {5, 7}, {10, 10}, {20, 14}}};
        int maxSpawnPerWave = 2;
        float columnAdvantageFactor = 0.06f;
        // These three run from 0 to 1.
        float budgetRandomness = 0.15f;
        float columnNoiseStrength = 0.25f;
        float enemyPickRandomness = 0.35f;
        bool enableDebugLog = false;
    };
    struct EnemyTemplate {
        CardType Type;
        float Power;
        int WeightCost;
    };
    using Wave = std::vector<BattleConfig::CardSet>;

    explicit AutoBattleConfigGenerator(Settings settings);

    void SetEnemyPool(std::vector<CardType> enemyTypes);
    void SetDebugLog(bool enable);
    const std::vector<EnemyTemplate>& Templates() const { return templates_; }

    Wave GetNext() { return GetNext(turnIndex_++); }
    Wave GetNext(int turnIndex);

    float EvaluateTurnBudget(int turnIndex) const;
    // Below 1 when the enemies dominate the board, above 1 when the player does. Bosses do not count.
    float EvaluateGlobalPressureFactor() const;
    std::vector<float> EvaluateColumnScores(int width) const;

private:
    std::vector<int> RankColumns(const std::vector<float>& scores) const;
    Wave SpendBudget(float budget, int spawnLimit, const std::vector<float>& scores) const;
    // Null when nothing is affordable.
    const EnemyTemplate* TryPickEnemyType(float targetCost, float remainingBudget) const;
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const;

    Settings settings_;
    std::vector<EnemyTemplate> templates_;
    int turnIndex_ = 0;
};
