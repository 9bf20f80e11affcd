// The user save, as the game reads it at start: the record, then the speakers' counts that it keeps.

#include "fuzz/FuzzGame.h"
#include "game/dialog/NPCDialogManager.h"
#include "game/services/saves/UserSaveManager.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzGame::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::PutSave(UserSaveManager::SaveFileName, {data, size});
    NPCDialogManager::LoadDefineList(true);
    UserSaveManager::Load();
    return 0;
}
