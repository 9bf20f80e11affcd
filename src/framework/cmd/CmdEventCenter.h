#pragma once
// One-shot signals by name, which a command sequence can wait for. The class owns the waiting callbacks.

#include <string>

#include "engine/core/Callback.h"

namespace Quillon::Cmd {

class CmdEventCenter {
public:
    static void Wait(const std::string& key, Action onTriggered);
    // Calls whoever waits for the key, once, and forgets them.
    static void Trigger(const std::string& key);
    static void Clear();
};

} // namespace Quillon::Cmd

using Quillon::Cmd::CmdEventCenter;
