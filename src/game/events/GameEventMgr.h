#pragma once
// Runs the random events of the map from their Lua script, whose contract docs/events-and-dialog.md gives. It owns the
// interpreter and the ids shown in this run. Every failure is logged and answered with false.

#include <set>

#include "game/events/GameEventSO.h"
#include "game/events/lua/LuaSandbox.h"
#include "game/run/RunInterfaces.h"
#include "game/services/BaseMonoManager.h"

class GameEventPanel;

class GameEventMgr final : public BaseMonoManager<GameEventMgr>, public IRunEvents {
public:
    static constexpr const char* kScript = "Lua/GameEvents";

    // With its panel.
    static Ref<GameEventMgr> Build();
    // Read from the script's text, without running it.
    static std::vector<std::string> GetAllLuaEventIds();

    void DisplayRandomEvent(int layerId) override;
    bool TryDisplayRandomEventFromLua(int layerId);
    // Whatever its condition, and without counting it as shown.
    bool DebugDisplayEventById(const std::string& eventId, int layerId);

    // Against the event shown last.
    bool ExecuteLuaOption(const LuaEventOptionData& option);
    bool LastLuaOptionRequestedRefresh() const { return lastOptionRefreshed_; }

    std::vector<std::string> CaptureShownLuaEventIds() const override;
    void RestoreShownLuaEventIds(const std::vector<std::string>& ids) override;
    void ResetShownLuaEventIds() override { _shownLuaEventIds.clear(); }

    // The scene's panel when none.
    Ref<GameEventPanel> panel;
    std::string luaConfigResourcePath = kScript;

private:
    bool EnsureLuaLoaded();
    std::vector<LuaValue> LoadEvents(int layerId);
    LuaValue Context() const;
    Ref<GameEventPanel> Panel() const;

    bool EvaluateLuaCondition(const LuaValue& event) const;
    bool DisplayCurrentEvent(const std::string& eventId);
    LuaValue FindOptionFunction(const LuaEventOptionData& option) const;
    // None when nothing handles the option.
    std::optional<bool> RunOption(const LuaEventOptionData& option);
    void ApplyRefreshPayload(const LuaValue& payload);

    int _currentEventLayerId = -1;
    std::set<std::string> _shownLuaEventIds;
    std::optional<LuaSandbox> _luaEnv;
    LuaValue _luaRoot;
    LuaValue _currentLuaEventTable;
    bool lastOptionRefreshed_ = false;
};
