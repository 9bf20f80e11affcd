#pragma once
// What the console's commands need to find before they can act.

#include "engine/core/Log.h"
#include "game/battle/BattleManager.h"
#include "game/debug/console/SimpleConsole.h"
#include "game/run/RogueManager.h"

namespace CommandContext {

// Throws outside a run, which the console shows as the command's failure.
inline Ref<RogueManager> Run() {
    const auto run = RogueManager::Instance();
    if (!run) throw std::runtime_error("错误：现在没有进行中的旅程");
    return run;
}

// None, with a logged error, outside a battle.
inline Ref<BattleManager> Battle() {
    const auto battle = BattleManager::Instance();
    if (battle && battle->Progress()) return battle;
    Log::Error("not in battle scene");
    return nullptr;
}

inline void CloseConsole() {
    if (const auto console = SimpleConsole::Instance()) console->CloseConsole();
}

} // namespace CommandContext
