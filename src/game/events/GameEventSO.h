#pragma once
// One page of an event as the panel shows it: plain values, copied out of the script.

#include <string>
#include <vector>

namespace Game::GameEvent {

struct LuaEventOptionData {
    // Empty for an event that has no id of its own.
    std::string EventId;
    std::string OptionId;
    std::string OptionDescription;
    bool closePanelAfterSelect = true;
    bool IsEnabled = true;
};

struct LuaGameEventData {
    std::string EventId;
    std::string EventTitle;
    std::string EventDescription;
    std::string EventSpritePath;
    std::vector<LuaEventOptionData> Options;
};

} // namespace Game::GameEvent

using Game::GameEvent::LuaEventOptionData;
using Game::GameEvent::LuaGameEventData;
