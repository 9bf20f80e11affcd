/*
 * Turns a turn number and the state of the board into a list of enemies to place. One power
 * estimate is used twice: it prices the enemies of the pool when the pool is set, and it weighs
 * the cards standing in each lane whenever a wave is made. For a wave, the curve's budget is
 * jittered and scaled by the balance of the whole board, then spent lane by lane in order of
 * score, with a weighted random pick for each lane. The pool has to be priced before anything can
 * be bought, which the constructor sees to; an empty pool gives an empty wave.
 */
#include "game/battle/waves/AutoBattleConfigGenerator.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/GridManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

// When no pool is given, card types numbered from here up are taken as enemies.
constexpr int kFirstEnemyType = 1000;
constexpr int kWidthWithoutBoard = 3;

// What a point of each stat is worth, in points of health.
constexpr float kAttackWorth = 1.6f;
// Applies to cards on the board alone, since the pool is priced with a defence of 0.
constexpr float kDefenceWorth = 0.7f;
constexpr float kSunWorth = 0.8f;
constexpr float kCostPerRootPower = 1.6f;

// The two slopes differ, so a lead of the enemies cuts the budget faster than an equal lead of the
// player raises it.
constexpr float kEaseWhenEnemiesLead = 0.6f;
constexpr float kPushWhenPlayerLeads = 0.25f;
constexpr float kMinPressure = 0.35f;
constexpr float kMaxPressure = 1.35f;

constexpr float kMinColumnFactor = 0.01f;
constexpr float kMinColumnScore = 0.1f;
constexpr float kMaxColumnScore = 3;
// With a column factor of 0.06, a score under 0.35 means a gap below about -10.8 points of power.
constexpr float kCrowdedColumnScore = 0.35f;

constexpr float kFitShare = 0.75f;
constexpr float kValueShare = 0.25f;
constexpr float kMinWeight = 0.001f;

// Negative stats count as 0 and a strike count below 1 as a single strike. Health 5, damage 2, one
// strike, no defence and a sun cost of 1 give 5 + 3.2 + 0.8 = 9.
float Power(int health, int damage, int strikes, int defence, int sunCost) {
    const auto atLeast = [](int least, int value) { return static_cast<float>(std::max(least, value)); };
    return atLeast(0, health) + kAttackWorth * atLeast(0, damage) * atLeast(1, strikes) +
           kDefenceWorth * atLeast(0, defence) + kSunWorth * atLeast(0, sunCost);
}

float Spread(float amount) { return Random().Range(-amount, amount); }

struct LanePower {
    float friendly = 0;
    float enemy = 0;
};

int BoardWidth() { return GridManager::Instance() ? GridManager::Instance()->Width : kWidthWithoutBoard; }

// Without a board every lane stays at zero, which later reads as neutral pressure and equal
// scores.
std::vector<LanePower> MeasureLanes(int width) {
    std::vector<LanePower> lanes(width);
    const auto board = GridManager::Instance();
    if (!board) return lanes;
    for (const auto& driver : board->GetAllCardDrivers()) {
        const int col = driver->TargetGrid()->Col;
        // Besides leaving out bosses, this keeps the index below within the vector when a caller
        // asks for fewer lanes than the board has.
        if (driver->Card()->IsBoss() || col >= width) continue;
        const CardData& data = *driver->Card()->cardData;
        (data.IsEnemy ? lanes[col].enemy : lanes[col].friendly) +=
            Power(data.Health(), data.AttackDamage(), data.AttackMultiplier(), data.Defence(), data.SunCost());
    }
    return lanes;
}

} // namespace

// Formatting is skipped when the log is off, but the arguments are still evaluated, so lists that
// callers build for a trace cost their time either way.
template <class... Args>
void AutoBattleConfigGenerator::Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (!settings_.enableDebugLog) return;
    Log::Info("[AutoBattleConfigGenerator] {}", fmt::format(format, std::forward<Args>(args)...));
}

// The limits matter to the later arithmetic: with a randomness of at most 1, a factor of 1 +
// Spread cannot fall below 0, and a positive column factor keeps weak lanes scoring higher than
// strong ones.
AutoBattleConfigGenerator::AutoBattleConfigGenerator(Settings settings) : settings_(std::move(settings)) {
    settings_.columnAdvantageFactor = std::max(kMinColumnFactor, settings_.columnAdvantageFactor);
    settings_.maxSpawnPerWave = std::max(1, settings_.maxSpawnPerWave);
    settings_.budgetRandomness = Clamp01(settings_.budgetRandomness);
    settings_.columnNoiseStrength = Clamp01(settings_.columnNoiseStrength);
    settings_.enemyPickRandomness = Clamp01(settings_.enemyPickRandomness);
    SetEnemyPool(settings_.enemyTypes);
}

// Replaces the whole pool and its prices but leaves the turn count alone. Types without a config,
// types that are not creatures and repeats are dropped, so the pool may end up empty.
void AutoBattleConfigGenerator::SetEnemyPool(std::vector<CardType> enemyTypes) {
    if (enemyTypes.empty()) {
        for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
            if (static_cast<int>(type) >= kFirstEnemyType) enemyTypes.push_back(type);
        }
    }
    templates_.clear();
    std::vector<CardType> pool;
    for (const CardType type : enemyTypes) {
        const auto config = CardFactory::GetCardConfig(type);
        if (!config || config->CardClass != CardClass::Creature || Contains(pool, type)) continue;
        const float power = Power(std::max(1, config->StartHealth), config->StartAttackDamage,
                                  config->StartAttackMultiplier, 0, config->sunCost);
        // The root flattens the prices: a power of 9 costs 1.6 * 3 = 4.8, rounded to 5, while a
        // power of 36 costs 10, not 20. The floor of 1 also keeps the later division by cost
        // sound.
        templates_.push_back({type, power, std::max(1, RoundToInt(kCostPerRootPower * std::sqrt(power)))});
        pool.push_back(type);
    }
    Trace("EnemyPoolCount={}, Types=[{}]", pool.size(), fmt::join(pool, ", "));
}

void AutoBattleConfigGenerator::SetDebugLog(bool enable) {
    settings_.enableDebugLog = enable;
    Trace("DebugLog={}", enable);
}

// A negative turn reads the curve at 0, and the result is never below 1.
float AutoBattleConfigGenerator::EvaluateTurnBudget(int turnIndex) const {
    return std::max(1.f, settings_.weightCurve.Evaluate(static_cast<float>(std::max(0, turnIndex))));
}

float AutoBattleConfigGenerator::EvaluateGlobalPressureFactor() const {
    LanePower total;
    for (const LanePower& lane : MeasureLanes(BoardWidth())) {
        total.friendly += lane.friendly;
        total.enemy += lane.enemy;
    }
    // An empty board must not count as a lead for either side.
    if (total.friendly <= 0 && total.enemy <= 0) return 1;
    // The lead is relative to the player's power, and the floor of 1 avoids dividing by zero.
    // Friendly 20 against enemy 30 gives 0.5 and a factor of 1 - 0.6 * 0.5 = 0.7; friendly 20
    // against nothing gives -1 and a factor of 1.25.
    const float dominance = (total.enemy - total.friendly) / std::max(1.f, total.friendly);
    const float slope = dominance > 0 ? kEaseWhenEnemiesLead : kPushWhenPlayerLeads;
    const float factor = std::clamp(1 - slope * dominance, kMinPressure, kMaxPressure);
    Trace("Pressure: FriendlyTotal={:.2f}, EnemyTotal={:.2f}, Dominance={:.2f}, Factor={:.2f}", total.friendly,
          total.enemy, dominance, factor);
    return factor;
}

std::vector<float> AutoBattleConfigGenerator::EvaluateColumnScores(int width) const {
    const auto lanes = MeasureLanes(width);
    float strongest = 0;
    for (const LanePower& lane : lanes) strongest = std::max(strongest, lane.friendly);
    std::vector<float> scores;
    for (const LanePower& lane : lanes) {
        // Measured against the player's strongest lane, so a lane scores high when it holds little
        // of either side. With a strongest lane of 20 and a factor of 0.06, an empty lane gets 1 +
        // 20 * 0.06 = 2.2, and one with friendly 10 and enemy 20 gets 0.4.
        const float gap = strongest - lane.friendly - lane.enemy;
        scores.push_back(std::clamp(1 + gap * settings_.columnAdvantageFactor, kMinColumnScore, kMaxColumnScore));
    }
    return scores;
}

std::vector<int> AutoBattleConfigGenerator::RankColumns(const std::vector<float>& scores) const {
    std::vector<float> noisy = scores;
    // The noise goes into a copy and affects the order only; the caller goes on testing the
    // crowded limit against the plain scores.
    for (float& score : noisy) score += Spread(settings_.columnNoiseStrength);
    std::vector<int> ranked(scores.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    // Sorts column numbers by their noisy score, highest first; on a tie the lower column stays
    // ahead.
    std::ranges::stable_sort(ranked, std::greater(), [&noisy](int col) { return noisy[col]; });
    std::vector<std::string> entries;
    entries.reserve(scores.size());
    for (int col = 0; col < Count(scores); ++col) entries.push_back(fmt::format("C{}:{:.2f}", col, scores[col]));
    Trace("ColumnScores=[{}]", fmt::join(entries, ", "));
    Trace("ColumnPriority=[C{}]", fmt::join(ranked, " > C"));
    return ranked;
}

AutoBattleConfigGenerator::Wave AutoBattleConfigGenerator::GetNext(int turnIndex) {
    // Has to come first, because SpendBudget takes the minimum over the templates, which is
    // undefined for an empty list.
    if (templates_.empty()) {
        Trace("Turn={}, EnemyPool empty", turnIndex);
        return {};
    }
    const int width = BoardWidth();
    const float turnBudget = std::max(1.f, EvaluateTurnBudget(turnIndex) * (1 + Spread(settings_.budgetRandomness)));
    const float pressure = EvaluateGlobalPressureFactor();
    // Each lane takes at most one enemy per wave, so a limit above the width could not be reached
    // and would make the share per lane too small.
    const int spawnLimit = std::min(settings_.maxSpawnPerWave, width);
    // A turn budget of 7 under a pressure of 0.7 leaves 4.9 to spend.
    const float budget = std::max(1.f, pressure * turnBudget);
    Trace("Turn={}, Width={}, SpawnLimit={}, TurnBudget={:.2f}, PressureFactor={:.2f}, TotalBudget={:.2f}", turnIndex,
          width, spawnLimit, turnBudget, pressure, budget);

    const Wave wave = SpendBudget(budget, spawnLimit, EvaluateColumnScores(width));
    std::vector<std::string> entries;
    for (const auto& set : wave) entries.push_back(fmt::format("(Col:{}, Type:{})", set.col, set.type));
    Trace("Turn={} Result=[{}]", turnIndex, fmt::join(entries, ", "));
    return wave;
}

AutoBattleConfigGenerator::Wave AutoBattleConfigGenerator::SpendBudget(float budget, int spawnLimit,
                                                                       const std::vector<float>& scores) const {
    const int minCost = std::ranges::min(templates_, {}, &EnemyTemplate::WeightCost).WeightCost;
    float remaining = budget;
    Wave wave;
    for (const int col : RankColumns(scores)) {
        if (Count(wave) == spawnLimit || remaining < static_cast<float>(minCost)) {
            Trace("Break loop: ResultCount={}, RemainingBudget={:.2f}, MinCost={}", wave.size(), remaining, minCost);
            break;
        }
        // The best-ranked lane is exempt because the wave is still empty then, so crowding alone
        // cannot leave a wave without enemies.
        if (scores[col] < kCrowdedColumnScore && !wave.empty()) {
            Trace("Skip Col={}, Score={:.2f} < {}", col, scores[col], kCrowdedColumnScore);
            continue;
        }
        // Splits what is left evenly over the open places. A budget of 10 for two places aims at
        // 5; if the first pick costs 6, the second aims at the remaining 4. The break above keeps
        // the divisor at 1 or more.
        const float target = std::max(1.f, remaining / static_cast<float>(spawnLimit - Count(wave)));
        if (const EnemyTemplate* picked = TryPickEnemyType(target, remaining)) {
            wave.push_back({.col = col, .type = picked->Type});
            remaining -= static_cast<float>(picked->WeightCost);
            Trace("Pick: Col={}, Type={}, Cost={}, RemainingBudget={:.2f}", col, picked->Type, picked->WeightCost,
                  remaining);
        } else {
            Trace("No affordable enemy: Col={}, TargetCost={:.2f}, RemainingBudget={:.2f}", col, target, remaining);
        }
    }
    // Only a board without lanes leaves an affordable enemy unplaced.
    if (const EnemyTemplate* picked = wave.empty() ? TryPickEnemyType(budget, budget) : nullptr) {
        wave.push_back({.col = 0, .type = picked->Type});
        Trace("FallbackPick: Col=0, Type={}", picked->Type);
    }
    return wave;
}

// A roulette that favours the costs near the target, and enemies that are strong for their cost.
const AutoBattleConfigGenerator::EnemyTemplate* AutoBattleConfigGenerator::TryPickEnemyType(
    float targetCost, float remainingBudget) const {
    // Holds running sums, not single weights. The pointers lead into templates_, so a result is
    // good only until the pool is set again.
    std::vector<std::pair<const EnemyTemplate*, float>> wheel;
    float sum = 0;
    for (const EnemyTemplate& enemy : templates_) {
        const auto cost = static_cast<float>(enemy.WeightCost);
        if (cost > remainingBudget) continue;
        // For a target of 5, cost 5 with power 9 gets 0.75 + 0.45 = 1.2, while cost 3 with power 4
        // gets 0.25 + 0.33 = 0.58.
        const float appeal = kFitShare / (std::abs(cost - targetCost) + 1) + kValueShare * enemy.Power / cost;
        // The floor leaves every affordable enemy a small chance, even when full randomness brings
        // the factor down to 0.
        sum += std::max(kMinWeight, (1 + Spread(settings_.enemyPickRandomness)) * appeal);
        wheel.emplace_back(&enemy, sum);
    }
    if (wheel.empty()) return nullptr;
    // The first running sum that reaches the ball wins: weights 0.5 and 0.25 give sums 0.5 and
    // 0.75, so a ball at 0.6 takes the second.
    const float ball = Random().Range(0.f, sum);
    for (const auto& [enemy, runningSum] : wheel) {
        if (runningSum >= ball) return enemy;
    }
    return wheel.front().first;
}
