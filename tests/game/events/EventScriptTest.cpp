/*
 * Feeds small Lua scripts to the event system and checks which events appear, how options open,
 * replace and close pages, and how faults are reported. The first tests go through the game: Load
 * starts a new run and reads the script, Show opens an event, Choose clicks an option. The later
 * ones run code straight in a LuaSandbox to check its limits on time and memory, its library and
 * its random numbers. The last one checks the rules that scripts are validated against. Tests of
 * runaway scripts hold a Watchdog, which ends the whole program if a script never returns.
 */
#include "drive/validate/EventRules.h"
#include "game/events/EventTest.h"
#include "game/events/bridge/BridgeTable.h"
#include "game/services/input/MyInput.h"
#include "game/services/seeds/RunSeedManager.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

std::string WithOptions(const std::string& options) {
    return "GameEvents = {events = {{id = 'a', image = 'Image/Imitator', options = {\n" + options + "}}}}";
}

using EventScript = EventTest;

TEST_F(EventScript, ShowsEachEligibleEventOnceAndRemembersThatInTheSave) {
    // A condition that returns nothing lets its event through; only false holds it back. The entry
    // without an id is called event_3 after its place, and the list ends at the nil, so the event
    // behind it is never shown.
    Load(R"(GameEvents = {events = {
        {id = 'nil', condition = function() end}, {id = 'false', condition = function() return false end}, {},
        {id = 'second', condition = function(ctx) return ctx.layerId == 1 and ctx.money == 100 end},
        nil, {id = 'past the hole'}}})");
    while (Events()->TryDisplayRandomEventFromLua(0)) {
    }
    // The ids come in alphabetical order whatever the order of display, and 'nil' is simply the
    // first event's name. 'second' is absent because layer 0 fails its condition.
    EXPECT_THAT(Events()->CaptureShownLuaEventIds(), ElementsAre("event_3", "nil"));
    EXPECT_TRUE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_THAT(RogueManager::Instance()->CaptureSaveData().shownLuaEventIds, ElementsAre("event_3", "nil", "second"));

    // Restoring replaces the record and drops the blank id. That leaves event_3 as the only event
    // to show, so the second try finds none.
    Events()->RestoreShownLuaEventIds({"nil", " ", "second"});
    EXPECT_TRUE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_FALSE(Events()->TryDisplayRandomEventFromLua(1));
    EXPECT_THAT(Events()->CaptureShownLuaEventIds(), ElementsAre("event_3", "nil", "second"));
}

TEST_F(EventScript, AnEventNodeTellsTheScriptWhichChapterItIsIn) {
    const auto chapters = RogueManager::Instance()->MapConfigs;
    ASSERT_EQ(chapters.size(), 2U);
    EXPECT_NE(chapters[0]->Identity(), chapters[1]->Identity());
    // The doubled braces are for fmt, which turns each pair into one; only the pair around nothing
    // is filled, with the chapter's identity.
    Load(fmt::format("GameEvents = {{events = {{{{condition = function(ctx) return ctx.layerId == {} end}}}}}}",
                     chapters[0]->Identity()));
    RogueManager::Instance()->DisplayNextEvents();
    EXPECT_TRUE(IsOpen());
}

TEST_F(EventScript, OnlyASuccessWithoutANewPageClosesThePanel) {
    // Only false counts as failure, so a handler that returns nil still closes. A table as second
    // result is a new page even when empty and keeps the panel open, while a string there is
    // ignored. close_panel has to be true itself: 1 does not do.
    const std::pair<const char*, bool> cases[] = {
        {"close_panel = true, on_select = function() end", true},
        {"close_panel = true, on_select = function() return nil, 'no table' end", true},
        {"close_panel = true, on_select = function() return false end", false},
        {"close_panel = true, on_select = function() return true, {} end", false},
        {"close_panel = 1, on_select = function() return true end", false},
        {"close_panel = true", true},
        {"close_panel = true, id = 'other'", false}};
    for (const auto& [option, closes] : cases) {
        // An option without on_select goes to execute_option, with option_1 as the id of a first
        // option that has none. The one called 'other' gets false back and stays open.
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
    // The payment leaves 40 of 100, so the new page's first option fails its test for more than
    // 50. The second keeps its place 1, and its condition returns nothing, which enables it.
    EXPECT_THAT(Enabled(), ElementsAre(1));
    Choose(1);
    EXPECT_TRUE(MyInput::IsEnabled());
}

// The next page's button, built where the last one stood, takes the player's next click however quick: the player is
// reading on in the window they are clicking in.
TEST_F(EventScript, TheNextPagesButtonTakesAQuickClick) {
    Load(WithOptions(R"({on_select = function()
        Bridge.GainMoney(1)
        return true, {refresh = {options = {{close_panel = true, on_select = function() Bridge.GainMoney(10) end}}}}
    end})"));
    Show("a");
    const int money = Data().Money();
    // The point is taken once, from the first page, and clicked twice. Looking the button up
    // again, or idling in between, would wait for the new page and hide a lost click.
    const Vec2 option = GameSession::PointOf("EventOption_0");
    game.Click(option);
    game.Wait(0.15f);
    game.Click(option);
    game.Idle();
    // 1 from the first page and 10 from the second; a lost second click would leave only 1.
    EXPECT_EQ(Data().Money(), money + 11);
    EXPECT_FALSE(IsOpen());
}

TEST_F(EventScript, AFaultIsLoggedWithItsLineAndLeavesAWayOut) {
    const Watchdog watchdog(std::chrono::seconds(60));
    // The pcall case needs a stop that passes through pcall, or its outer loop would go on for
    // ever. The two wrong GainMoney calls have to fail before they pay, which the money check
    // below shows.
    const std::pair<const char*, const char*> cases[] = {
        {"on_select = function() local x = nil + 1 end", "arithmetic"},
        {"enable_if = function() error 'oops' end", "oops"},
        {"on_select = function() Bridge.GainMoney('5') end", "GainMoney: number expected"},
        {"on_select = function() Bridge.GainMoney(5, 5) end", "too many"},
        {"on_select = function() Bridge.GainCard('Nonesuch') end", "is no CardType"},
        {"on_select = function() Bridge.GainRandomItem {ItemType.Nonesuch} end", "is no ItemType"},
        {"on_select = function() while true do pcall(function() while true do end end) end end", "too long"},
        {"on_select = function() setmetatable({}, {__gc = function() while true do end end}) collectgarbage() end",
         "cannot have a __gc"},
        {"on_select = function() string.find(('a'):rep(40), ('a-'):rep(16) .. 'b') end", "too long"},
        {"on_select = function() local t = {} for i = 1, 3 do t[i] = ('x'):rep(2^28) end end", "too much memory"}};
    for (const auto& [option, problem] : cases) {
        SCOPED_TRACE(option);
        Load(WithOptions(fmt::format("{{close_panel = true, {}}}", option)));
        Show("a");
        Choose(0);
        // The script defines only one option, at place 0. Place 1 is the exit that appears once
        // that option has failed.
        Choose(1);
        // Exactly one error per fault: neither the failing option nor the way out may log a second
        // one.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("GameEvents.lua:2:"), HasSubstr(problem))));
        EXPECT_TRUE(MyInput::IsEnabled());
        EXPECT_EQ(Data().Money(), 100);
    }
    Load("\n\nGameEvents = = {}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameEvents.lua:3:")));
}

TEST_F(EventScript, AScriptThatRunsAwayAsItLoadsLeavesTheRunWithoutEvents) {
    const Watchdog watchdog(std::chrono::seconds(60));
    // Each script has already set up a valid event when it fails, so an open panel would mean that
    // a half-loaded script was used.
    const std::pair<const char*, const char*> cases[] = {
        {"GameEvents = {events = {{}}} string.find(('a'):rep(40), ('a-'):rep(16) .. 'b')",
         "1: the script ran for too long"},
        {"GameEvents = {events = {{}}} GameEvents.big = ('x'):rep(2^26)", "GameEvents.lua: the script used too much"},
        // Would run as the interpreter closes, when the next run begins.
        {"GameEvents = {events = {{}}} setmetatable({}, {__gc = function() while true do end end})", "__gc"}};
    for (const auto& [script, problem] : cases) {
        SCOPED_TRACE(script);
        StartRun();
        // Stays in scope for both nodes below, because the second one reads the script again.
        TempAssets assets;
        assets.Add("Lua/GameEvents.lua", script);
        // Each event node tries the script anew.
        for (int node = 0; node < 2; ++node) {
            RogueManager::Instance()->DisplayNextEvents();
            EXPECT_FALSE(IsOpen());
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
        }
        TakeWarnings();
    }
    // A sound script in a new run works at once, so the failures above leave nothing behind.
    Load("GameEvents = {events = {{}}}");
    EXPECT_TRUE(Events()->TryDisplayRandomEventFromLua(0));
}

TEST_F(EventScript, OneLibraryCallThatRunsTooLongIsStopped) {
    const Watchdog watchdog(std::chrono::seconds(90));
    // A long search or move inside one library call runs no Lua instructions, so counting those
    // would not stop it. The cases cover backtracking patterns, long plain searches, tables that
    // claim 2^50 entries, a concat that reads through another concat, and loops of short calls
    // that each do much work. The last one also catches every failure itself and tries again.
    const char* cases[] = {
        "string.find(('a'):rep(40), ('a-'):rep(16) .. 'b')", "string.match(('a'):rep(5000), ('a*'):rep(5) .. '$b')",
        "for _ in ('ab'):rep(1000):gmatch(('.-'):rep(4) .. 'c') do end",
        "for _ = 1, 100 do string.find(('a'):rep(2^23), ('a'):rep(2^14) .. 'b', 1, true) end",
        "table.insert(setmetatable({}, {__len = function() return 1 << 50 end}), 1, 0)",
        "table.remove(setmetatable({}, {__len = function() return 1 << 50 end}), 1)", "table.move({}, 1, 2^50, 2)",
        ("local inner = setmetatable({}, {__index = table.concat})\n"
         "table.concat(setmetatable({}, {__index = inner}), '', 1, 2^50)"),
        // Each comparison reads two long strings whole.
        "local t, big = {}, ('x'):rep(2^23) for i = 1, 2^16 do t[i] = big end table.sort(t)",
        "local a, b = ('x'):rep(2^23), ('x'):rep(2^23) while true do local _ = a == b end",
        "local s = ('x'):rep(2^23) while true do local _ = s:upper() end",
        "while true do pcall(string.rep, 'x', 2^40) end"};
    for (const char* script : cases) {
        SCOPED_TRACE(script);
        const LuaSandbox lua;
        const auto start = std::chrono::steady_clock::now();
        // At the line where it stopped, when there is one still to tell.
        EXPECT_THAT([&] { lua.Run(script, "test"); },
                    ThrowsMessage<LuaError>(AllOf(StartsWith("test:"), EndsWith(": the script ran for too long"))));
        // Twelve cases of 3 seconds each stay within the watchdog's 90, so a slow stop fails here
        // by name and only a real hang ends the program.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        // The time limit is counted anew for each run, so a sandbox that was stopped can be used
        // again.
        EXPECT_EQ(lua.Run("return ('ok'):rep(2)", "test").AsText(), "okok");
    }
    // Nothing, however many times over, is quickly made.
    EXPECT_EQ(LuaSandbox().Run("return ('' ):rep(2^50) .. ('' ):rep(2^50, '')", "test").AsText(), "");
}

TEST_F(EventScript, AScriptHasAMemoryBudget) {
    // One sandbox serves all the cases, so each of them starts from what the one before left in
    // memory.
    const LuaSandbox lua;
    for (const char* script :
         {"local t = {} for i = 1, 3 do t[i] = ('x'):rep(2^28) end", "big = {} for i = 1, 2^30 do big[i] = i end",
          "local s = 'x' for _ = 1, 28 do s = s .. s end", "big = {} for i = 1, 2^22 do big[i] = {} end"}) {
        SCOPED_TRACE(script);
        EXPECT_THAT([&] { lua.Run(script, "test"); },
                    ThrowsMessage<LuaError>(testing::StrEq("test: the script used too much memory")));
        // What the game itself keeps in the interpreter is never refused, however full the script left it.
        EXPECT_EQ(lua.Text(std::string(std::size_t{1} << 20, 'x')).AsText().size(), std::size_t{1} << 20);
        EXPECT_TRUE(lua.NewTable().IsTable());
        // Until then a script that keeps what it took has nothing left to run in.
        lua.Globals().Set("big", {});
        // The count is in KiB. The 1 MiB string above would alone make 1024, so the check also
        // needs that value to have been released.
        EXPECT_EQ(lua.Run("collectgarbage() return collectgarbage('count') < 1024", "test").AsBool(), true);
    }
}

TEST_F(EventScript, TheGuardedLibraryAnswersAsLuasOwn) {
    const LuaSandbox lua;
    // AsText gives the first result only, hence select(2, ...) where the second matters. The 5000
    // characters of the padded text lose two at each end, giving 4996. The first two moves overlap
    // their own source, one to the right and one to the left, so each needs its own copying
    // direction. In the remove case 1 and 3 are taken out, one entry is left and it is 2: "1312".
    // A __gc set after setmetatable has no effect in Lua, so 'ran' stays nil.
    const std::pair<const char*, const char*> cases[] = {
        {"return select(2, ('word '):rep(4000):gsub('(%w+)', '%1'))", "4000"},
        {"local n = 0 for f in ('ab,'):rep(5000):gmatch('([^,]+)') do n = n + 1 end return n", "5000"},
        {"return (('  padded  '):rep(500):match('^%s*(.-)%s*$')):len()", "4996"},
        {"return ('x = 1, y = 22'):match('(%w+)%s*=%s*(%d+)$')", "y"},
        {"return ('[a]]'):find('[]]')", "3"},
        {"return ('a'):rep(3, ', ')", "a, a, a"},
        {"return ('ab'):rep(0) .. ('ab'):rep(-1) .. ('ab'):rep(1)", "ab"},
        {"local t = {1, 2, 3} table.insert(t, 1, 0) table.insert(t, 9) return table.concat(t, ',')", "0,1,2,3,9"},
        {"local t = {1, 2, 3} return table.remove(t, 1) .. table.remove(t) .. #t .. table.concat(t)", "1312"},
        {"local t = {} return tostring(table.remove(t)) .. #t", "nil0"},
        {"return table.concat(table.move({1, 2, 3, 4}, 1, 3, 2), ',')", "1,1,2,3"},
        {"return table.concat(table.move({1, 2, 3, 4}, 2, 4, 1), ',')", "2,3,4,4"},
        {"return table.concat(table.move({1, 2}, 1, 2, 2, {9}), ',')", "9,1,2"},
        {"return table.concat({1, 'b', 3.5}, '-', 2)", "b-3.5"},
        {"return table.concat({}, 'x') .. table.concat({1, 2}, ',', 3, 2)", ""},
        {"local t = {5, 1, 4} table.sort(t) return table.concat(t)", "145"},
        {"local t = {5, 1, 4} table.sort(t, function(a, b) return a > b end) return table.concat(t)", "541"},
        {"return select(2, pcall(table.concat, {{}}))", "invalid value (table) at index 1 in table for 'concat'"},
        {"return select(2, pcall(table.insert, {}, 5, 1))", "position out of bounds"},
        {"return select(2, pcall(table.insert, {}, 1, 2, 3))", "wrong number of arguments to 'insert'"},
        {"return select(2, pcall(table.sort, {3, 'a'}))", "attempt to compare"},
        {"return select(2, pcall(setmetatable, {}, 1))", "nil or table expected"},
        {"local mt = {} setmetatable({}, mt) mt.__gc = function() ran = true end collectgarbage() collectgarbage()\n"
         "return tostring(ran)",
         "nil"},
        {"return string.find(12345, 3)", "3"},
        {"return getmetatable(setmetatable({}, {__metatable = 'mine'}))", "mine"},
        {"return select(2, pcall(setmetatable, setmetatable({}, {__metatable = 1}), {}))", "protected metatable"}};
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(script);
        // Caught here so that one failing case does not end the loop before the others have run.
        try {
            EXPECT_THAT(lua.Run(script, "test").AsText(), HasSubstr(expected));
        } catch (const LuaError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(EventScript, TheSandboxReachesNothingOutside) {
    const LuaSandbox lua;
    for (const char* name : {"io", "os", "require", "package", "debug", "dofile", "loadfile", "string.dump"})
        EXPECT_EQ(lua.Run(fmt::format("return {} == nil", name), "test").AsBool(), true) << name;
    // Escape followed by Lua is how precompiled chunks begin. Asking for mode 'b' is refused, as
    // load takes text only.
    EXPECT_THAT(lua.Run(R"(return select(2, load('\27Lua', 'x', 'b')))", "test").AsText(), HasSubstr("mode is 't'"));
    // The same first byte again: C++ reads 033 as octal, which is the 27 that Lua writes in
    // decimal.
    EXPECT_THROW(lua.Run("\033Lua", "test"), LuaError);
    EXPECT_EQ(lua.Run("return load('return math.max(1, 2)')()", "test").AsText(), "2");
}

TEST_F(EventScript, AScriptDrawsFromTheRunsStreamInLuasOwnForms) {
    const LuaSandbox lua;
    PublishBridge(lua);
    // A stream that has not been drawn from yet has no counter, so GetOr supplies a default.
    const auto uses = [] { return RunSeedManager::CaptureSaveData().counters.GetOr(RunRandomStreamKeys::EventEffect); };
    const int before = uses();
    EXPECT_EQ(lua.Run(R"(local x, y, z = math.random(), math.random(6), math.random(-2, -2)
                         return x >= 0 and x < 1 and y >= 1 and y <= 6 and z == -2 and math.randomseed == nil)",
                      "test")
                  .AsBool(),
              true);
    // Each call takes exactly one draw, even the one from -2 to -2, which has a single outcome. A
    // draw more or less would shift everything that the run rolls later from this stream.
    EXPECT_EQ(uses(), before + 3);
    EXPECT_THAT([&] { lua.Run("math.random(2, 1)", "test"); }, ThrowsMessage<LuaError>(HasSubstr("interval is empty")));
    // The empty interval is refused before anything is drawn, so a failed call leaves the stream
    // where it was.
    EXPECT_EQ(uses(), before + 3);
}

TEST_F(EventScript, TheAuthoringRulesCatchTrapsAndFreeLunches) {
    const std::string leave = "{text = 'go', close_panel = true, on_select = function() end}";
    // Spending can fail, so an only exit that costs money holds a poor player. The second script
    // can be left from its first page but not from the one that its other option opens. 'take'
    // gives money and leaves the page as it is, so it can be clicked again.
    const std::pair<std::string, const char*> cases[] = {
        {"{close_panel = true, on_select = function() return Bridge.SpendMoney(1) end}", "no way out, for a poor"},
        {"{on_select = function() return true, {options = {{on_select = type}}} end}," + leave, "no way out"},
        {"{text = 'take', on_select = function() Bridge.GainMoney(1) end}," + leave, "'take' rewards twice"},
        {"{close_panel = true, on_select = function() Bridge.OpenScene(SceneType.Battle) end}", "opens Battle"},
        {"{text = '{Nonesuch}', close_panel = true, on_select = type}", "{Nonesuch} refers to nothing"}};
    for (const auto& [options, problem] : cases)
        EXPECT_THAT(FindEventProblems(WithOptions(options), 0), testing::Contains(HasSubstr(problem)));
    // The exit used in the cases above raises no complaint of its own. With 1 as the second
    // argument the same script is reported for its number of events.
    EXPECT_THAT(FindEventProblems(WithOptions(leave), 0), IsEmpty());
    EXPECT_THAT(FindEventProblems(WithOptions(leave), 1), ElementsAre(HasSubstr("too few")));
}

} // namespace
