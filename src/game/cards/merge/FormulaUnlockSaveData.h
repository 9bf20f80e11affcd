#pragma once
// The saved form of one unlocked merge formula.

#include "game/services/definitions/CardType.h"

class JsonRecord;

struct FormulaUnlockSaveData {
    CardType cardA{};
    CardType cardB{};
    CardType cardOutput{};

    void Fields(JsonRecord& json);
    bool operator==(const FormulaUnlockSaveData&) const = default;
};
