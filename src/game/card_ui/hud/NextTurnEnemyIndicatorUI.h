#pragma once
// A row of previews, one slot for each column of the board, of the enemies that enter when this turn ends. It owns the
// slots, and shows nothing while it is clear.

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/BattleConfig.h"

struct Placement;

class NextTurnEnemyIndicatorUI final : public Component {
public:
    // A column and the enemy that enters it, which may be none.
    using Wave = std::vector<std::pair<int, Shared<Card>>>;

    // The slots are as high as the placement allows (about 70 reads well), and the panel takes the width they need.
    static Ref<NextTurnEnemyIndicatorUI> Build(const Ref<SceneObject>& parent, const Placement& placement);

    // The first entry for a column counts.
    void Show(const Wave& wave);
    void SetNextTurnEnemyCards(const Wave& wave) { Show(wave); }
    void SetNextTurnEnemyCards(const std::vector<BattleConfig::CardSet>& cardSets);
    void Clear();
    // Spreads the slots from the first point to the second, in canvas units, and stands the row on them.
    void StandOver(Vec2 firstLane, Vec2 lastLane);

private:
    Ref<SceneObject> panel_;
    std::vector<Ref<SceneObject>> slots_;
};
