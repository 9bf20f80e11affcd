/*
 * Picks an event from the Lua script, shows it and runs the option the player chooses. A random
 * pick loads the script if needed, drops events already shown or with an unmet condition, draws
 * one of the rest and hands its page to the panel. The panel sends a chosen option back to
 * ExecuteLuaOption, which looks it up in _currentLuaEventTable, so an event has to be displayed
 * before an option can run. The script may answer with changes to that table, after which the
 * event is displayed again.
 */
#include "game/events/GameEventMgr.h"

#include <regex>

#include "engine/assets/AssetIndex.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventContext.h"
#include "game/events/GameEventPanel.h"
#include "game/events/bridge/BridgeTable.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {

// Its own id, or one made of its place in its list.
std::string IdOf(const LuaValue& table, std::string_view kind, int index) {
    // Display and lookup pass the same index, so an option without an id is found again: the third
    // becomes option_3. Reordering the script's list changes such ids.
    const std::string id = table["id"].AsText();
    return id.empty() ? fmt::format("{}_{}", kind, index + 1) : id;
}

// Only an outright false fails a test. None for an error, which is logged.
std::optional<bool> Passes(const LuaValue& table, const char* test, const LuaValue& context) {
    // A missing test passes. The empty optional lets DisplayCurrentEvent tell a broken test from
    // one that answered false.
    try {
        return !table[test].IsFunction() || table[test].Call({context}).first.AsBool().value_or(true);
    } catch (const LuaError& error) {
        Log::Error("[GameEventMgr] Lua {} 执行异常: {}", test, error.what());
        return std::nullopt;
    }
}

} // namespace

Ref<GameEventMgr> GameEventMgr::Build() {
    const auto manager = SceneObject::Create("GameEventMgr")->Add<GameEventMgr>();
    manager->panel = GameEventPanel::Build();
    return manager;
}

std::vector<std::string> GameEventMgr::GetAllLuaEventIds() {
    const std::string text = AssetIndex::ReadText(kScript).value_or("");
    // The pattern matches options' ids as well, which are told apart only by their opt_ prefix.
    // Events without an id of their own are not listed.
    const std::regex assignment(R"re(id\s*=\s*"([^"]+)")re");
    std::vector<std::string> ids;
    for (std::sregex_iterator match(text.begin(), text.end(), assignment), end; match != end; ++match) {
        std::string id = match->str(1);
        if (!Trim(id).empty() && !id.starts_with("opt_") && !Contains(ids, id)) ids.push_back(std::move(id));
    }
    return ids;
}

bool GameEventMgr::EnsureLuaLoaded() {
    // Once the table is there the script is not run again; after a failure the next call tries
    // anew.
    if (_luaRoot.IsTable()) return true;
    const auto text = AssetIndex::ReadText(luaConfigResourcePath);
    if (!text) {
        Log::Warning("[GameEventMgr] 未找到 Lua 事件配置: Resources/{}.lua", luaConfigResourcePath);
        return false;
    }
    // The bridge goes in before the script runs, so that the script's top level can already use
    // it. A retry keeps the same interpreter.
    if (!_luaEnv) PublishBridge(_luaEnv.emplace());
    try {
        _luaEnv->Run(*text, "GameEvents.lua");
    } catch (const LuaError& error) {
        Log::Error("[GameEventMgr] 加载 Lua 事件配置异常: {}", error.what());
        return false;
    }
    _luaRoot = _luaEnv->Globals()["GameEvents"];
    if (!_luaRoot.IsTable()) Log::Warning("[GameEventMgr] Lua 文件未定义全局表 GameEvents。");
    return _luaRoot.IsTable();
}

std::vector<LuaValue> GameEventMgr::LoadEvents(int layerId) {
    if (!EnsureLuaLoaded()) return {};
    // Context reads this layer, so it is set before any condition is tested.
    _currentEventLayerId = layerId;
    if (!_luaRoot["events"].IsTable()) Log::Warning("[GameEventMgr] Lua events 表为空。");
    return _luaRoot["events"].Elements();
}

// Nil until the events are loaded.
LuaValue GameEventMgr::Context() const {
    return _luaEnv ? BuildLuaContext(*_luaEnv, _currentEventLayerId) : LuaValue();
}

Ref<GameEventPanel> GameEventMgr::Panel() const { return panel ? panel : GameEventPanel::Instance(); }

bool GameEventMgr::EvaluateLuaCondition(const LuaValue& event) const {
    // Without a condition no context is built, which would create a card for each skill in the
    // deck. A condition that throws counts as unmet.
    return !event["condition"].IsFunction() || Passes(event, "condition", Context()).value_or(false);
}

void GameEventMgr::DisplayRandomEvent(int layerId) {
    if (!TryDisplayRandomEventFromLua(layerId)) Log::Warning("[GameEventMgr] Lua 事件池为空或全部条件不满足。");
}

bool GameEventMgr::TryDisplayRandomEventFromLua(int layerId) {
    const auto events = LoadEvents(layerId);
    // Positions rather than events, because a made-up id needs the place in the full list.
    std::vector<int> eligible;
    for (int i = 0; i < Count(events); ++i) {
        if (!events[i].IsTable() || _shownLuaEventIds.contains(IdOf(events[i], "event", i))) continue;
        if (EvaluateLuaCondition(events[i])) eligible.push_back(i);
    }
    if (eligible.empty()) return false;

    // Range leaves out its upper bound: three eligible events give 0, 1 or 2.
    const int chosen = eligible[RunSeedManager::CreateRandom(RunRandomStreamKeys::Event)->Range(0, Count(eligible))];
    _currentLuaEventTable = events[chosen];
    const std::string id = IdOf(events[chosen], "event", chosen);
    // Recorded before the display, so the event counts as shown even if no panel is found.
    _shownLuaEventIds.insert(id);
    return DisplayCurrentEvent(id);
}

bool GameEventMgr::DebugDisplayEventById(const std::string& eventId, int layerId) {
    if (Trim(eventId).empty()) {
        Log::Warning("[GameEventMgr] Event id is empty.");
        return false;
    }
    for (const LuaValue& event : LoadEvents(layerId)) {
        // Compares the script's own id only, so a made-up one such as event_2 finds nothing here.
        if (event["id"].AsText() != eventId) continue;
        _currentLuaEventTable = event;
        return DisplayCurrentEvent(eventId);
    }
    Log::Warning("[GameEventMgr] Could not find Lua event id: {}", eventId);
    return false;
}

bool GameEventMgr::DisplayCurrentEvent(const std::string& eventId) {
    const LuaValue event = _currentLuaEventTable;
    const LuaValue context = Context();
    LuaGameEventData page{eventId, event["title"].AsText(), event["description"].AsText(), event["image"].AsText(), {}};
    bool isBroken = false;
    for (const LuaValue& option : event["options"].Elements()) {
        // Each pass adds one option, so the count so far is this option's index, the same one
        // FindOptionFunction uses.
        const std::string id = IdOf(option, "option", Count(page.Options));
        const std::string label = option["text"].AsText();
        const auto enabled = Passes(option, "enable_if", context);
        // A test that throws leaves its option disabled. That could leave nothing to press, so the
        // page then gets a way out.
        isBroken |= !enabled.has_value();
        page.Options.push_back({event["id"].AsText(), id, label.empty() ? id : label,
                                option["close_panel"].AsBool().value_or(false), enabled.value_or(false)});
    }

    if (!Panel()) {
        Log::Error("[GameEventMgr] 未设置 GameEventPanel 且无法获取 Instance，无法打开 Lua 事件 UI。");
        return false;
    }
    Panel()->Display(page);
    // Has to follow Display, which removes the old buttons and resets the panel's way-out flag.
    if (isBroken) Panel()->OfferWayOut();
    return true;
}

bool GameEventMgr::ExecuteLuaOption(const LuaEventOptionData& option) {
    // Cleared first, so that a failure below does not leave the previous option's refresh
    // standing.
    lastOptionRefreshed_ = false;
    if (!EnsureLuaLoaded()) return false;
    if (!_currentLuaEventTable.IsTable()) {
        Log::Warning("[GameEventMgr] 当前没有激活的 Lua 事件。");
        return false;
    }
    try {
        // A false from the script is an answer and is returned without a way out. Only an empty
        // optional goes on to the warning.
        if (const auto succeeded = RunOption(option)) return *succeeded;
        Log::Warning("[GameEventMgr] 选项 {} 未配置 on_select，且全局 execute_option 也不存在。", option.OptionId);
    } catch (const LuaError& error) {
        Log::Error("[GameEventMgr] 执行 Lua 选项异常: {}", error.what());
    }
    // The broken option may have been the only one that closes the panel.
    if (Panel()) Panel()->OfferWayOut();
    return false;
}

LuaValue GameEventMgr::FindOptionFunction(const LuaEventOptionData& option) const {
    const std::string eventId = _currentLuaEventTable["id"].AsText();
    // Ids such as option_1 recur between events, so an option of another event is turned away. The
    // check needs both event ids.
    if (!eventId.empty() && !option.EventId.empty() && eventId != option.EventId) return {};
    const auto options = _currentLuaEventTable["options"].Elements();
    for (int i = 0; i < Count(options); ++i) {
        if (IdOf(options[i], "option", i) == option.OptionId) return options[i]["on_select"];
    }
    return {};
}

std::optional<bool> GameEventMgr::RunOption(const LuaEventOptionData& option) {
    if (const LuaValue onSelect = FindOptionFunction(option); onSelect.IsFunction()) {
        // The function may return two values: whether it succeeded, and a table of changes, which
        // is applied even if the first is false.
        const auto [result, payload] = onSelect.Call({Context()});
        if (payload.IsTable()) ApplyRefreshPayload(payload);
        return result.AsBool().value_or(true);
    }
    // The script-wide handler is the second choice. Only its first result is read, so it cannot
    // refresh the page by returning a table.
    const LuaValue fallback = _luaRoot["execute_option"];
    if (!fallback.IsFunction() || !_luaEnv) return std::nullopt;
    const LuaValue eventId = option.EventId.empty() ? LuaValue() : _luaEnv->Text(option.EventId);
    return fallback.Call({eventId, _luaEnv->Text(option.OptionId), Context()}).first.AsBool().value_or(true);
}

void GameEventMgr::ApplyRefreshPayload(const LuaValue& payload) {
    // The changes may sit under refresh or in the payload itself. An empty text is skipped, so a
    // payload cannot blank a title.
    const LuaValue changes = payload["refresh"].IsTable() ? payload["refresh"] : payload;
    for (const char* key : {"title", "description", "image"}) {
        if (!changes[key].AsText().empty()) _currentLuaEventTable.Set(key, changes[key]);
    }
    if (changes["options"].IsTable()) _currentLuaEventTable.Set("options", changes["options"]);
    // Set even for a table without changes, and it keeps the panel open whatever close_panel says.
    lastOptionRefreshed_ = true;
    if (Panel()) DisplayCurrentEvent(_currentLuaEventTable["id"].AsText());
}

std::vector<std::string> GameEventMgr::CaptureShownLuaEventIds() const {
    return {_shownLuaEventIds.begin(), _shownLuaEventIds.end()};
}

void GameEventMgr::RestoreShownLuaEventIds(const std::vector<std::string>& ids) {
    // Replaces the set instead of adding to it.
    _shownLuaEventIds = {ids.begin(), ids.end()};
    std::erase_if(_shownLuaEventIds, [](const std::string& id) { return Trim(id).empty(); });
}
