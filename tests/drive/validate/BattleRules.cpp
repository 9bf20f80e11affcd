// Every battle fits its field and its pool, and sends in only enemies that can be beaten. A save holds only a battle's
// name, so that must tell everything.

#include "drive/validate/Validation.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/MapConfigSO.h"

namespace {

// Rows and columns count from zero, so with 3 rows, row 2 is on the field and row 3 is off.
bool HasCell(const BattleEnvironmentSO& field, int row, int col) {
    return row >= 0 && row < field.RowCount && col >= 0 && col < field.ColCount;
}

void CheckField(Validation& validation, const BattleEnvironmentSO& field) {
    for (const auto* rows : {&field.PlantableRowList, &field.WaterRowList}) {
        // Only the row is in question, so column 0 stands for the rest.
        for (const int row : *rows) validation.Require(field, HasCell(field, row, 0), "row {} is off the field", row);
    }
    for (const GridSet& cell : field.specialGridList) {
        validation.Require(field, HasCell(field, cell.row, cell.col), "specialGridList: ({}, {}) is off the field",
                           cell.row, cell.col);
    }
}

using CardsByType = std::map<CardType, Shared<CardConfig>>;

// Only a creature takes hits, so anything else sent in as an enemy could never be beaten. Plants are numbered
// below the first enemy.
bool IsEnemyCreature(const CardsByType& cards, CardType type) {
    constexpr int kFirstEnemyType = 1000;
    // A type that no definition has is not found, and counts as no enemy.
    const auto card = cards.find(type);
    return card != cards.end() && card->second->CardClass == CardClass::Creature &&
           static_cast<int>(type) >= kFirstEnemyType;
}

void CheckEnemies(Validation& validation, const BattleConfig& battle, const BattleEnvironmentSO& field,
                  const CardsByType& cards) {
    std::set<std::pair<int, int>> cells;
    for (const auto& enemy : battle.initialCardConfig) {
        // The cell is recorded only when it is on the field, since the && stops before the insert.
        // A second enemy on (0, 2) finds it taken and is reported.
        validation.Require(battle, HasCell(field, enemy.row, enemy.col) && cells.emplace(enemy.row, enemy.col).second,
                           "initialCardConfig: ({}, {}) is off the field or taken", enemy.row, enemy.col);
        validation.Require(battle, IsEnemyCreature(cards, enemy.cardType), "initialCardConfig: {} is no enemy creature",
                           enemy.cardType);
    }
    for (int turn = 0; turn < Count(battle.turnList); ++turn) {
        // Starts empty each turn: a lane may be used again on the next turn, but not twice on one.
        std::set<int> lanes;
        for (const auto& enemy : battle.turnList[turn].CardSetList) {
            // A turn gives just a column, so row 0 completes the cell for the check.
            validation.Require(battle, HasCell(field, 0, enemy.col) && lanes.insert(enemy.col).second,
                               "turnList[{}]: lane {} is off the field or taken", turn, enemy.col);
            validation.Require(battle, IsEnemyCreature(cards, enemy.type), "turnList[{}]: {} is no enemy creature",
                               turn, enemy.type);
        }
    }
}

void CheckChapter(Validation& validation, const MapConfigSO& map) {
    const auto checkPool = [&](const char* field, const std::vector<Shared<BattleConfig>>& pool, BattleType type) {
        validation.Require(map, !pool.empty(), "{}: is empty", field);
        for (const auto& battle : pool) {
            validation.Require(map, battle->battleType == type, "{}: the battleType of {} is {}", field, battle->name,
                               battle->battleType);
        }
    };
    checkPool("WeakEnemyPool", map.WeakEnemyPool, BattleType::Normal);
    // Weak and strong battles share one type; just the pool tells them apart.
    checkPool("StrongEnemyPool", map.StrongEnemyPool, BattleType::Normal);
    checkPool("EliteEnemyPool", map.EliteEnemyPool, BattleType::Elite);
    checkPool("BossEnemyPool", map.BossEnemyPool, BattleType::Boss);
}

void CheckBattles(Validation& validation) {
    CardsByType cards;
    // Keeps the first definition of a type; CheckCards reports a second one.
    for (const auto& card : validation.All<CardConfig>()) cards.try_emplace(card->CardType, card);
    const auto battles = validation.All<BattleConfig>();
    for (const auto& battle : battles) {
        validation.Require(*battle, battle->EnvironmentSO != nullptr, "EnvironmentSO: is missing");
        // Passes when the flag is on and a clip is named, or the flag is off and none is. On with
        // no clip compares true with true, and is reported.
        validation.Require(*battle, battle->OverrideMusic != battle->OverrideMusicClip.empty(),
                           "OverrideMusic and OverrideMusicClip go together");
        // Require reports and goes on, so a missing field must be skipped here before it is
        // dereferenced.
        if (battle->EnvironmentSO) CheckEnemies(validation, *battle, *battle->EnvironmentSO, cards);
    }
    // Checked apart from the battles, so that a field shared by several is checked once, and one
    // that no battle uses is checked too.
    for (const auto& field : validation.All<BattleEnvironmentSO>()) CheckField(validation, *field);
    for (const auto& map : validation.All<MapConfigSO>()) CheckChapter(validation, *map);
}
REGISTER_RULES(CheckBattles);

} // namespace
