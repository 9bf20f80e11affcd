/*
 * Turns the pity into a list of entries for saving and back again.
 */
#include "game/run/draw/SharedPityState.h"

#include "engine/assets/JsonRecord.h"

void SharedPityEntrySaveData::Fields(JsonRecord& json) {
    json("access", access);
    json("epicBonus", epicBonus);
}

void SharedPityStateSaveData::Fields(JsonRecord& json) { json("entries", entries); }

SharedPityStateSaveData SharedPityState::ToSaveData() const {
    SharedPityStateSaveData saved;
    for (const auto& [access, bonus] : epicBonusByAccess) saved.entries.push_back({access, bonus});
    return saved;
}

void SharedPityState::RestoreFromSaveData(const SharedPityStateSaveData& saved) {
    // A source missing from the save must fall back to the default of -5 instead of keeping its
    // present bonus.
    Clear();
    for (const auto& entry : saved.entries) SetEpicBonus(entry.access, entry.epicBonus);
}
