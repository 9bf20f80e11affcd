// Every page of every event can be left, no reward can be had twice, and what the texts name exists. The script runs
// against a bridge that only keeps accounts, along every path that a rich player or a ruined one could click; the same
// walk lists the relics that events draw at random.

#include "drive/validate/EventRules.h"

#include "drive/validate/Validation.h"
#include "game/events/GameEventMgr.h"
#include "game/events/bridge/BridgeTable.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/MapConfigSO.h"

namespace {

// Lua that gives back a function, called once per event with the script's text and the event's
// number. Two players, each with lucky and unlucky rolls, make four walks. Every list of clicks is
// replayed on a freshly run script, because clicks change the event's tables and cannot be wound
// back. A page is known by its description and enabled options, and ten clicks bound a path. A
// payment that would leave less than 0 money or 1 health is refused: at hp 1, losing 1 fails.
// After a walk, canLeave follows the recorded links from each page until one closes.
constexpr std::string_view kWalker = R"lua(
local operations = Bridge
local kMaxClicks, kClosed = 10, {}
local players = {
  rich = { money = 999, hp = 99, maxHp = 99, cardCount = 20, creatureCardCount = 10, skillCardCount = 10,
           skillCanAddLoyaltyCount = 10, skillCanAddExhaustCount = 10 },
  poor = { money = 0, hp = 1, maxHp = 1, cardCount = 1, creatureCardCount = 1, skillCardCount = 0,
           skillCanAddLoyaltyCount = 0, skillCanAddExhaustCount = 0 },
}
local payments = { SpendMoney = "money", TryCostMoney = "money", LoseHp = "hp", TryLoseHp = "hp",
                   LoseMaxHp = "maxHp", TryLoseMaxHp = "maxHp" }
local found = { problems = {}, texts = {}, images = {}, options = {}, drawn = {} }
local draws = { GainRandomItem = true, AddItemRandom = true }
local run, labels

local function note(list, text)
  if text and not list[text] then list[text], list[#list + 1] = true, text end
end

-- As the panel labels its button.
local function labelOf(option, place)
  if type(option.text) == "string" and option.text ~= "" then return option.text end
  if type(option.id) == "string" and option.id ~= "" then return option.id end
  return "option_" .. place
end

Bridge = {}
for name in pairs(operations) do
  Bridge[name] = function(argument)
    local purse = payments[name]
    if purse then
      if argument > 0 and run.ctx[purse] - argument < (purse == "money" and 0 or 1) then return false end
      run.ctx[purse] = run.ctx[purse] - argument
      return true
    end
    if name == "IsMobilePlatform" then return false end
    if draws[name] then
      for _, relic in ipairs(argument) do note(found.drawn, relic) end
    end
    if name == "OpenScene" and (argument == "Battle" or argument == "Start") then error("opens " .. argument, 0) end
    run.rewarded, run.closed = true, run.closed or name:find "^Request"
    return name == "ReplaceAllCards" and (run.lucky and 1 or 0) or true
  end
end

-- Plays the clicks on a fresh script. Gives the page that is then open, or nil.
local function replay(script, index, player, lucky, clicks)
  run = { ctx = { layerId = 0, mapIndex = 0 }, lucky = lucky }
  for key, value in pairs(player) do run.ctx[key] = value end
  math.random = function(low, high)
    if not low then return lucky and 0.999 or 0 end
    return lucky and (high or low) or (high and low or 1)
  end
  script()
  local event, rewards = GameEvents.events[index], {}
  if event.condition then event.condition(run.ctx) end
  for _, place in ipairs(clicks) do
    local option, ok, payload = event.options[place]
    run.rewarded = false
    if option.on_select then
      ok, payload = option.on_select(run.ctx)
    else
      ok = GameEvents.execute_option(event.id, option.id or "option_" .. place, run.ctx)
    end
    local label = option.text or place
    if run.rewarded and rewards[label] then error(("'%s' rewards twice"):format(label), 0) end
    rewards[label] = rewards[label] or run.rewarded
    if run.closed then return nil end
    if type(payload) == "table" then
      for key, value in pairs(payload.refresh or payload) do event[key] = value end
    elseif ok ~= false and option.close_panel == true then
      return nil
    end
  end
  return event
end

-- Tries every enabled option from where the clicks lead, and records in `leads` which page gives which. A page is
-- followed twice on one path, so that a reward which stays on offer is taken again.
local function walk(play, clicks, met, leads)
  local page = play(clicks)
  if not page then return kClosed end
  local places, look = {}, { page.description }
  note(found.texts, page.title)
  note(found.texts, page.description)
  note(found.images, page.image or "")
  for place, option in ipairs(page.options or {}) do
    note(found.texts, option.text)
    note(labels, labelOf(option, place))
    if not option.enable_if or option.enable_if(run.ctx) ~= false then
      places[#places + 1], look[#look + 1] = place, option.text
    end
  end
  look = table.concat(look, "\n")
  local visits = met[look] or 0
  if visits == 2 or #clicks == kMaxClicks then return look end
  met[look], leads[look] = visits + 1, leads[look] or {}
  for _, place in ipairs(places) do
    clicks[#clicks + 1] = place
    leads[look][walk(play, clicks, met, leads)] = true
    clicks[#clicks] = nil
  end
  met[look] = visits
  return look
end

local function canLeave(look, leads, tried)
  if look == kClosed then return true end
  tried[look] = true
  for following in pairs(leads[look] or {}) do
    if not tried[following] and canLeave(following, leads, tried) then return true end
  end
  return false
end

local function check(play)
  local leads = {}
  walk(play, {}, {}, leads)
  for look in pairs(leads) do
    if not canLeave(look, leads, {}) then error("a page has no way out", 0) end
  end
end

return function(text, index)
  local script = assert(load(text, "@GameEvents.lua"))
  labels = {}
  found.options[index] = labels
  for name, player in pairs(players) do
    for _, lucky in ipairs { true, false } do
      local ok, problem = pcall(check, function(clicks) return replay(script, index, player, lucky, clicks) end)
      local id = GameEvents.events[index].id
      if not ok then note(found.problems, ("%s: %s, for a %s player"):format(id, problem, name)) end
    end
  end
  return found
end
)lua";

bool Resolves(std::string_view token) {
    // TextRules looks after cards and relics.
    if (token.starts_with("CardType.") || token.starts_with("ItemType.")) return true;
    // A star at the end is a mark and not part of the skill's name: "Slash*" is looked up as
    // "Slash".
    if (token.ends_with('*')) token.remove_suffix(1);
    return Definitions::Locate(CardSkillSO::kFolder, token).has_value();
}

void CheckReferences(std::string_view text, std::vector<std::string>& problems) {
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        // Cutting the text behind each brace moves the search on, so the loop ends. In "{A} or
        // {B}" the first round sees A and the second B.
        text.remove_prefix(open + 1);
        // With no closing brace, find gives npos and the token runs to the end of the text, so all
        // of that is looked up.
        const std::string_view token = text.substr(0, text.find('}'));
        if (!Resolves(token)) problems.push_back(fmt::format("{{{}}} refers to nothing", token));
    }
}

void CheckEvents(Validation& validation) {
    int eventNodes = 0;
    for (const auto& map : validation.All<MapConfigSO>())
        eventNodes += map->_roomConfigs.GetOr(MapNodeType::Event).Count;
    const auto script = AssetIndex::ReadText(GameEventMgr::kScript);
    // A script that cannot be read gives one problem of its own, and the walk is not tried.
    for (const std::string& problem :
         script ? FindEventProblems(*script, eventNodes) : std::vector<std::string>{"is missing"})
        validation.Report(fmt::format("{}.lua", GameEventMgr::kScript), problem);
}
REGISTER_RULES(CheckEvents);

} // namespace

namespace {

struct Walk {
    std::vector<std::string> problems;
    // In the order of the script's events, one entry each, even where an id is empty or repeated.
    EventOptions options;
    std::vector<std::string> drawnRelics;
    int unconditional = 0;
};

// Throws a LuaError when the script does not run.
Walk WalkEvents(const std::string& script) {
    const LuaSandbox lua;
    // Must come before the script runs, and before the walker, which keeps the names in this table
    // and then puts a table of its own in its place.
    PublishBridge(lua);
    lua.Run(script, "GameEvents.lua");
    // Taken from this first run, before the walker's replays run the script again and build the
    // events anew.
    const auto events = lua.Globals()["GameEvents"]["events"].Elements();
    // Running the walker just sets it up and gives back the function that is called below; what it
    // finds gathers in one table across the calls.
    const LuaValue walk = lua.Run(kWalker, "walker");

    Walk result;
    std::set<std::string> ids;
    // Assigned on each round but read after the loop: the walker returns the same table each time,
    // so the last one holds the problems, texts, images and draws of all events.
    LuaValue found;
    for (int i = 0; i < Count(events); ++i) {
        const std::string id = events[i]["id"].AsText();
        // An empty id stops the test before the insert, and a repeated one fails the insert. The
        // message counts events from 1, as Lua does.
        if (id.empty() || !ids.insert(id).second)
            result.problems.push_back(fmt::format("event {} needs an id of its own", i + 1));
        if (!events[i]["condition"].IsFunction()) ++result.unconditional;
        found = walk.Call({lua.Text(script), lua.Number(i + 1)}).first;
        auto& [eventId, labels] = result.options.emplace_back(id, std::vector<std::string>());
        // The walker files the labels under the event's number before it walks, so the list has no
        // gaps and place i belongs to event i even when its walk found a problem.
        for (const LuaValue& label : found["options"].Elements().at(i).Elements()) labels.push_back(label.AsText());
    }
    for (const LuaValue& problem : found["problems"].Elements()) result.problems.push_back(problem.AsText());
    for (const LuaValue& relic : found["drawn"].Elements()) result.drawnRelics.push_back(relic.AsText());
    // The walker noted each text once, from all the pages it reached, so a text shown on several
    // pages is checked once.
    for (const LuaValue& text : found["texts"].Elements()) CheckReferences(text.AsText(), result.problems);
    // A page without an image is noted under an empty name, and so is put to the same test.
    for (const LuaValue& image : found["images"].Elements()) {
        if (!AssetIndex::Exists(image.AsText(), AssetKind::Picture))
            result.problems.push_back(fmt::format("there is no picture '{}'", image.AsText()));
    }
    return result;
}

} // namespace

// The handler covers the whole body, so a script that fails outright gives the error as its one
// problem.
std::vector<std::string> FindEventProblems(const std::string& script, int eventNodes) try {
    Walk walk = WalkEvents(script);
    // There must be at least one more than the nodes: for 12 nodes, 12 such events are reported
    // and 13 pass.
    if (walk.unconditional <= eventNodes)
        walk.problems.push_back(
            fmt::format("{} events without a condition are too few for {} nodes", walk.unconditional, eventNodes));
    return walk.problems;
} catch (const LuaError& error) {
    return {error.what()};
}

// Has no handler, so a LuaError reaches the caller.
EventOptions FindEventOptions(const std::string& script) { return WalkEvents(script).options; }

// An empty list can mean that no relic is drawn or that the script failed.
std::vector<std::string> FindRelicsDrawnByEvents(const std::string& script) try {
    return WalkEvents(script).drawnRelics;
} catch (const LuaError&) {
    // The event rules report it.
    return {};
}
