// The paintings' file, as the game reads it at start, and each painting decoded as a card or the gallery shows it.

#include "engine/core/Enum.h"
#include "fuzz/FuzzGame.h"
#include "game/sketch/CustomCardArtDatabase.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzGame::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::PutSave(CustomCardArtDatabase::SaveFileName, {data, size});
    CustomCardArtDatabase::LoadCustomCardArt(true);
    for (const CardType type : EnumValues<CardType>()) {
        CustomCardArtDatabase::GetDefaultSprite(type);
        CustomCardArtDatabase::GetSprites(type);
        CustomCardArtDatabase::ReleaseCachedSprites(type);
    }
    return 0;
}
