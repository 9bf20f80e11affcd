/*
 * Reads a merge formula, which refers to its cards by type rather than by shared definition.
 */
#include "game/services/definitions/MergeSO.h"

#include "engine/assets/JsonRecord.h"

namespace Game::Cards {

void MergeSO::Fields(JsonRecord& json) {
    json("rarity", rarity);
    json("IsLocked", IsLocked);
    json("cardA", cardA);
    json("cardB", cardB);
    json("cardOutput", cardOutput);
}

} // namespace Game::Cards
