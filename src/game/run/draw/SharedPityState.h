#pragma once
// How much likelier an epic card has become, for each source of cards. The run owns one, shared by all its drawers.

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/services/definitions/GameEnums.h"

class JsonRecord;

struct SharedPityEntrySaveData {
    void Fields(JsonRecord& json);

    CardAccess access{};
    int epicBonus = 0;
};

struct SharedPityStateSaveData {
    void Fields(JsonRecord& json);

    std::vector<SharedPityEntrySaveData> entries;
};

class SharedPityState {
public:
    static constexpr int DefaultEpicBonusValue = -5;

    int GetEpicBonus(CardAccess access) const { return epicBonusByAccess.GetOr(access, DefaultEpicBonusValue); }
    void SetEpicBonus(CardAccess access, int bonus) { epicBonusByAccess[access] = bonus; }
    void Clear() { epicBonusByAccess.clear(); }

    SharedPityStateSaveData ToSaveData() const;
    void RestoreFromSaveData(const SharedPityStateSaveData& saved);

private:
    OrderedMap<CardAccess, int> epicBonusByAccess;
};
