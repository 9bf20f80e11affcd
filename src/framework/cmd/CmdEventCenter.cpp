/*
 * Keeps callbacks by key until that key's next trigger or a clear.
 */
#include "framework/cmd/CmdEventCenter.h"

#include <map>

#include "engine/core/Signal.h"

namespace Quillon::Cmd {

namespace {

std::map<std::string, Signal<>> waitMap;

} // namespace

void CmdEventCenter::Wait(const std::string& key, Action onTriggered) { waitMap[key].Add(std::move(onTriggered)); }

void CmdEventCenter::Trigger(const std::string& key) {
    // Extracted before the call, so a callback can wait for the same key again.
    if (const auto waiting = waitMap.extract(key)) waiting.mapped().Invoke();
}

void CmdEventCenter::Clear() { waitMap.clear(); }

} // namespace Quillon::Cmd
