// The run save, as the menu's Continue reads it: parsed, then checked against the definitions.

#include "fuzz/FuzzGame.h"
#include "game/run/SaveManager.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzGame::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::PutSave(SaveManager::kFileName, {data, size});
    if (const auto save = SaveManager::Load()) SaveManager::LoadBattleConfig(*save);
    return 0;
}
