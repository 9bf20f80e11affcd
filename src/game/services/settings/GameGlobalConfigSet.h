#pragma once
// The process-wide configuration, and the clearing of what a battle leaves behind in static state.

#include "engine/core/Signal.h"

class GameGlobalConfigSet {
public:
    static void Init();
    // Clears the battle counters, then the input handles.
    static void ClearStaticValue();
    // How the battle counters, which live on the floor above, are reached.
    static Signal<>& OnClearBattleState();
};
