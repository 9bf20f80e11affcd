// The single tables that the game reads by name are there and complete.

#include "drive/validate/Validation.h"
#include "engine/assets/Json.h"
#include "game/services/definitions/GameSettingSO.h"
#include "game/services/definitions/GridCoverSO.h"
#include "game/services/definitions/StrColorSettingSO.h"

namespace {

constexpr const char* kSpriteBorders = "SpriteBorders";

// Goes through the enum rather than the table, so a newly added cover type is reported until it
// has an entry.
void CheckCovers(Validation& validation, const GridCoverSO& covers) {
    for (const GridCoverType type : EnumValues<GridCoverType>()) {
        validation.Require(covers, covers.gridCovers.Contains(type), "gridCovers: {} is missing", type);
    }
}

void CheckSpriteBorders(Validation& validation) {
    // This table is read as plain JSON and not through a definition class, so it has to be
    // claimed, or the last rules would report it as a file that nothing reads.
    validation.Claim(kSpriteBorders);
    const std::string file = fmt::format("{}.json", kSpriteBorders);
    try {
        const Json borders = Json::Parse(AssetIndex::ReadText(kSpriteBorders, AssetKind::Definition).value_or("{}"));
        // The keys of the table are picture names; their values are not looked at here.
        for (const std::string& picture : borders.keys) {
            if (!AssetIndex::Exists(picture, AssetKind::Picture)) validation.Report(file, "no picture " + picture);
        }
    } catch (const JsonError& error) {
        validation.Report(file, error.what());
    }
}

void CheckSettings(Validation& validation) {
    // The results are dropped here because these two tables have no further rules; only the covers
    // are looked into.
    validation.One<GameSettingSO>();
    validation.One<StrColorSettingSO>();
    if (const auto covers = validation.One<GridCoverSO>()) CheckCovers(validation, *covers);
    CheckSpriteBorders(validation);
}
REGISTER_RULES(CheckSettings);

} // namespace
