#include "drive/validate/EventRules.h"
#include "game/events/EventTest.h"
#include "game/events/bridge/BridgeTable.h"
#include "game/services/input/MyInput.h"
#include "game/services/seeds/RunSeedManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

std::string WithOptions(const std::string& options) {
    return "GameEvents = {events = {{id = 'a', image = 'Image/Imitator', options = {\n" + options + "}}}}";
}

using EventScript = EventTest;

TEST_F(EventScript, ShowsEachEligibleEventOnceAndRemembersThatInTheSave) {
    Load(R"(GameEvents = {events = {
        {id = 'nil', condition = function() end}, {id = 'false', condition = function() return false end}, {},
        {id = 'second', condition = function(ctx) return ctx.layerId == 1 and ctx.money == 100 end},
        nil, {id = 'past the hole'}}})");
    while (Events()->TryDisplayRandomEventFromLua(0)) {
    }
    EXPECT_THAT(Events()->CaptureShownLuaEventIds(), ElementsAre("event_3", "nil"));
    EXPECT_TRUE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_THAT(RogueManager::Instance()->CaptureSaveData().shownLuaEventIds, ElementsAre("event_3", "nil", "second"));

    Events()->RestoreShownLuaEventIds({"nil", " ", "second"});
    EXPECT_TRUE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_FALSE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_THAT(Events()->CaptureShownLuaEventIds(), ElementsAre("event_3", "nil", "second"));
}

TEST_F(EventScript, AnEventNodeTellsTheScriptWhichChapterItIsIn) {
    const auto chapters = RogueManager::Instance()->MapConfigs;
    ASSERT_EQ(chapters.size(), 2U);
    EXPECT_NE(chapters[0]->Identity(), chapters[1]->Identity());
    Load(fmt::format("GameEvents = {{events = {{{{condition = function(ctx) return ctx.layerId == {} end}}}}}}",
                     chapters[0]->Identity()));
    RogueManager::Instance()->DisplayNextEvents();
    EXPECT_TRUE(IsOpen());
}

TEST_F(EventScript, OnlyASuccessWithoutANewPageClosesThePanel) {
    const std::pair<const char*, bool> cases[] = {
        {"close_panel = true, on_select = function() end", true},
        {"close_panel = true, on_select = function() return nil, 'no table' end", true},
        {"close_panel = true, on_select = function() return false end", false},
        {"close_panel = true, on_select = function() return true, {} end", false},
        {"close_panel = 1, on_select = function() return true end", false},
        {"close_panel = true", true},
        {"close_panel = true, id = 'other'", false}};
    for (const auto& [option, closes] : cases) {
        Load(WithOptions(fmt::format("{{{}}}", option)) +
             "function GameEvents.execute_option(event, option) return event == 'a' and option == 'option_1' end");
        Show("a");
        Choose(0);
        EXPECT_EQ(IsOpen(), !closes) << option;
        EXPECT_EQ(MyInput::IsEnabled(), closes) << option;
    }
}

TEST_F(EventScript, ANewPageReplacesTheOptionsAndSeesTheRunAsItNowIs) {
    Load(WithOptions(R"({on_select = function()
        Bridge.TryCostMoney(60)
        return true, {refresh = {options = {{enable_if = function(ctx) return ctx.money > 50 end},
                                            {close_panel = true, enable_if = function() end, on_select = type}}}}
    end})"));
    Show("a");
    Choose(0);
    EXPECT_THAT(Enabled(), ElementsAre(1));
    Choose(1);
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventScript, AFaultIsLoggedWithItsLineAndLeavesAWayOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"on_select = function() local x = nil + 1 end", "arithmetic"},
        {"enable_if = function() error 'oops' end", "oops"},
        {"on_select = function() Bridge.GainMoney('5') end", "GainMoney: number expected"},
        {"on_select = function() Bridge.GainMoney(5, 5) end", "too many"},
        {"on_select = function() Bridge.GainCard('Nonesuch') end", "is no CardType"},
        {"on_select = function() Bridge.GainRandomItem {ItemType.Nonesuch} end", "is no ItemType"},
        {"on_select = function() while true do pcall(function() while true do end end) end end", "too long"}};
    for (const auto& [option, problem] : cases) {
        SCOPED_TRACE(option);
        Load(WithOptions(fmt::format("{{close_panel = true, {}}}", option)));
        Show("a");
        Choose(0);
        Choose(1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("GameEvents.lua:2:"), HasSubstr(problem))));
        EXPECT_TRUE(MyInput::IsEnabled());
        EXPECT_EQ(Data().Money(), 100);
    }
    Load("\n\nGameEvents = = {}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameEvents.lua:3:")));
}

TEST_F(EventScript, TheSandboxReachesNothingOutside) {
    const LuaSandbox lua;
    for (const char* name : {"io", "os", "require", "package", "debug", "dofile", "loadfile", "string.dump"})
        EXPECT_EQ(lua.Run(fmt::format("return {} == nil", name), "test").AsBool(), true) << name;
    EXPECT_THAT(lua.Run(R"(return select(2, load('\27Lua', 'x', 'b')))", "test").AsText(), HasSubstr("mode is 't'"));
    EXPECT_THROW(lua.Run("\033Lua", "test"), LuaError);
    EXPECT_EQ(lua.Run("return load('return math.max(1, 2)')()", "test").AsText(), "2");
}

TEST_F(EventScript, AScriptDrawsFromTheRunsStreamInLuasOwnForms) {
    const LuaSandbox lua;
    PublishBridge(lua);
    const auto uses = [] { return RunSeedManager::CaptureSaveData().counters.GetOr(RunRandomStreamKeys::EventEffect); };
    const int before = uses();
    EXPECT_EQ(lua.Run(R"(local x, y, z = math.random(), math.random(6), math.random(-2, -2)
                         return x >= 0 and x < 1 and y >= 1 and y <= 6 and z == -2 and math.randomseed == nil)",
                      "test")
                  .AsBool(),
              true);
    EXPECT_EQ(uses(), before + 3);
    EXPECT_THAT([&] { lua.Run("math.random(2, 1)", "test"); }, ThrowsMessage<LuaError>(HasSubstr("interval is empty")));
    EXPECT_EQ(uses(), before + 3);
}

TEST_F(EventScript, TheAuthoringRulesCatchTrapsAndFreeLunches) {
    const std::string leave = "{text = 'go', close_panel = true, on_select = function() end}";
    const std::pair<std::string, const char*> cases[] = {
        {"{close_panel = true, on_select = function() return Bridge.SpendMoney(1) end}", "no way out, for a poor"},
        {"{on_select = function() return true, {options = {{on_select = type}}} end}," + leave, "no way out"},
        {"{text = 'take', on_select = function() Bridge.GainMoney(1) end}," + leave, "'take' rewards twice"},
        {"{close_panel = true, on_select = function() Bridge.OpenScene(SceneType.Battle) end}", "opens Battle"},
        {"{text = '{Nonesuch}', close_panel = true, on_select = type}", "{Nonesuch} refers to nothing"}};
    for (const auto& [options, problem] : cases)
        EXPECT_THAT(FindEventProblems(WithOptions(options), 0), testing::Contains(HasSubstr(problem)));
    EXPECT_THAT(FindEventProblems(WithOptions(leave), 0), IsEmpty());
    EXPECT_THAT(FindEventProblems(WithOptions(leave), 1), ElementsAre(HasSubstr("too few")));
}

} // namespace
