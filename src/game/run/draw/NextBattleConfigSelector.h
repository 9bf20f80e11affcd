#pragma once
// Chooses a chapter's next battle without repeating the last. The run owns it; its memory is not saved.

#include "game/services/definitions/MapConfigSO.h"

class NextBattleConfigSelector {
public:
    // Throws when there is no chapter or its pool is empty.
    Shared<BattleConfig> GetNext(const Shared<MapConfigSO>& mapConfig, BattleType type, int fightCount);

    Shared<BattleConfig> LastBattleConfig;

private:
    OrderedMap<Shared<MapConfigSO>, Shared<BattleConfig>> _lastEliteBattleConfigByMapId;
};
