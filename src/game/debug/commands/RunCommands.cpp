/*
 * Registers two console commands: one clears the current save, the other checks an index against
 * the run's maps, loads that map and closes the console.
 */
#include "framework/console/Command.h"
#include "game/debug/commands/CommandContext.h"

namespace {

void LoadNewMapCommand(int index) {
    const auto run = CommandContext::Run();
    if (index < 0 || index >= Count(run->MapConfigs)) throw std::runtime_error(fmt::format("no map {}", index));
    run->LoadNewMap(index);
    CommandContext::CloseConsole();
}

} // namespace

REGISTER_COMMAND("Save Clear", SaveManager::ClearCurrent);
REGISTER_COMMAND("LoadNewMap", LoadNewMapCommand, {"index"});
