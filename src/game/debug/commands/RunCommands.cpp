#include "framework/console/Command.h"
#include "game/debug/commands/CommandContext.h"

namespace {

void LoadNewMapCommand(int index) {
    if (const auto run = RogueManager::Instance()) run->LoadNewMap(index);
    CommandContext::CloseConsole();
}

} // namespace

REGISTER_COMMAND("Save Clear", SaveManager::ClearCurrent);
REGISTER_COMMAND("LoadNewMap", LoadNewMapCommand, {"index"});
