/*
 * Reads the table of covers, where each entry binds its own fields and names its sprite as a
 * picture asset.
 */
#include "game/services/definitions/GridCoverSO.h"

#include "engine/assets/JsonRecord.h"

void GridCover::Fields(JsonRecord& json) {
    json("Type", Type);
    json("Name", Name);
    json("Description", Description);
    json.Asset("sprite", sprite, AssetKind::Picture);
}

void GridCoverSO::Fields(JsonRecord& json) { json("gridCovers", gridCovers); }
