#pragma once
// What the console's commands need to find before they can act. A line that cannot be carried out throws: the console
// shows what it says as the line's answer, and the game's log keeps only real faults.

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

// Throws outside a battle, like Run().
inline Ref<BattleManager> Battle() {
    auto battle = BattleManager::Instance();
    if (!battle || !battle->Progress()) throw std::runtime_error("not in battle scene");
    return battle;
}

inline void CloseConsole() {
    if (const auto console = SimpleConsole::Instance()) console->CloseConsole();
}

} // namespace CommandContext
