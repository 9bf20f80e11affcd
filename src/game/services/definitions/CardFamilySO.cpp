/*
 * Ties a card family's JSON record to its type, starting data and pools.
 */
#include "game/services/definitions/CardFamilySO.h"

#include "engine/assets/JsonRecord.h"

void CardFamilySO::Fields(JsonRecord& json) {
    json("familyType", familyType);
    json("initialData", initialData);
    json("cardPoolConfig", cardPoolConfig);
}
