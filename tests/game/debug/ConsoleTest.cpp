/*
 * Drives the in-game console as a player would, with typed lines and key presses, and checks its
 * answers, its suggestion list and its effect on the game. One group stays outside a run and
 * covers parsing, hints, history, log output and the input handle. Others enter the map or a
 * battle first and compare the run before and after a line. The sweeps near the end put awkward
 * arguments to the registered commands in the menu, on the map and in battle, and expect no logged
 * error.
 */
#include "drive/GameState.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/console/Command.h"
#include "framework/console/CommandParameterHintRegistry.h"
#include "framework/console/InputAdviser.h"
#include "framework/event/EventMgr.h"
#include "game/battle/BattleManager.h"
#include "game/cards/deck/CardInventory.h"
#include "game/debug/commands/BattleCmds.h"
#include "game/debug/console/GameConsoleController.h"
#include "game/debug/console/SimpleConsoleRenderer.h"
#include "game/events/GameEventPanel.h"
#include "game/run/RogueManager.h"
#include "game/services/messages/EventDefine_Dialog.h"
#include "game/services/messages/GameEventMessage.h"
#include "support/GameTest.h"

using Quillon::SimpleConsole::Command;
using Quillon::SimpleConsole::CommandParameterHintRegistry;
using Quillon::SimpleConsole::InputAdviser;
using Quillon::SimpleConsole::UTILS;
using Quillon::SimpleConsole::Words;
using testing::ElementsAre;

namespace {

class Console : public GameTest {
protected:
    static auto View() { return SimpleConsole::Instance()->consoleRenderer; }

    // What the line printed after its own echo, without colours and times. A line's refusal is its answer, not a
    // logged error.
    std::string Answer(const std::string& line) {
        View()->Clear();
        game.Console(line);
        std::string answer;
        const auto& lines = View()->content->Lines();
        // The first line is the echo and is skipped. From the others, everything up to the first
        // ']' goes, which is the opening colour tag and the time; a line without that bracket is
        // kept whole, because npos + 1 is 0. Several lines are joined without a separator.
        for (auto printed = lines.begin() + 1; printed != lines.end(); ++printed) {
            answer += ReplaceAll(printed->substr(printed->find(']') + 1), "</color>", "");
        }
        return answer;
    }

    // Every command with every kind of argument, each in a fresh game that `prepare` sets up.
    void TryEveryCommand(const std::function<void()>& prepare) {
        for (const Command* command : Registry<Command>::All()) {
            prepare();
            // A word, both limits of int, a number beyond them, the values around zero, and
            // nothing at all.
            for (const char* argument : {"x", "2147483647", "-2147483648", "99999999999", "-1", "0", "1", ""}) {
                SCOPED_TRACE(command->name + " " + argument);
                // A command may have closed the console or changed the scene, so it is opened
                // again for each argument.
                SimpleConsole::Instance()->OpenConsole();
                game.Step();
                game.Type(command->name + " " + argument);
                game.Press(Key::Return);
                game.Wait(0.2f);
                EXPECT_THAT(TakeErrors(), testing::IsEmpty());
                // Without parameters the argument makes no difference, so one try is enough.
                if (command->parameters.empty()) break;
            }
            // Effects that start late get time to log their errors before the game is restarted,
            // so that they are blamed on the right command.
            game.Wait(4);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << command->name;
            game.Restart();
        }
    }
};

TEST_F(Console, AnswersBadLinesInWords) {
    // Command names are case-sensitive, so "Deck add 0" is unknown, while the values "TRUE" and
    // "overworld" are accepted in any case shown here. 2147483648 is one more than an int holds
    // and is refused like a word. An answer about the game's state, such as the missing journey,
    // means that the line itself was understood.
    const std::pair<const char*, const char*> table[] = {
        {"", ""},
        {" ", "错误：未知或不完整的命令"},
        {"deck", "错误：未知或不完整的命令"},
        {"Deck add 0", "错误：未知或不完整的命令"},
        {"hand", "错误：缺少必要参数 'type'"},
        {"draw x", "参数 'count' 错误: 需要 Int32 类型"},
        {"draw 2147483648", "参数 'count' 错误: 需要 Int32 类型"},
        {"camera fixed yes", "参数 'isFixed' 错误: 需要 Boolean 类型"},
        {"camera fixed TRUE", ""},
        {"act 10",
         "参数 'sceneType' 错误: 必须是 Battle, OverWorld, CardOption, Store, Fire, CardCopy, Chest, Merge, Lake, "
         "Start 之一"},
        {"act overworld", "could not find scene switcher"},
        {"act battle", "a battle needs its name: fight <name>"},
        {"LoadNewMap 1", "错误：现在没有进行中的旅程"},
        {"win", "not in battle scene"},
        {"money add 5", "错误：现在没有进行中的旅程"},
        {"events open x", "game event manager is null"},
        {"frame set 0", "Interesting try"},
        {"pool stats none", "参数错误。用法: pool stats [creature|skill|both]"},
    };
    for (const auto& [line, answer] : table) EXPECT_EQ(Answer(line), answer) << "'" << line << "'";
    EXPECT_THAT(Answer("pool stats S"), testing::StartsWith("[卡池统计] 技能池\n总数: "));
    // The second space counts: the line is answered for both pools, as though no pool had been
    // named.
    EXPECT_THAT(Answer("pool stats  skill"), testing::HasSubstr("生物池+技能池"));
}

TEST_F(Console, SuggestsAndCompletesTheLastWord) {
    // All six letters match with one transposition, which gives 0.9444; the three leading letters
    // in common add 0.3 of the remaining 0.0556, making 0.9611.
    EXPECT_NEAR(UTILS::JaroWinklerSimilarity("martha", "marhta"), 0.9611, 1e-4);
    EXPECT_NEAR(UTILS::JaroWinklerSimilarity("dwayne", "duane"), 0.84, 1e-4);
    // The number is the most suggestions wanted. Close matches fill the list after the one that
    // starts with the typed letters.
    EXPECT_THAT(*InputAdviser::GetSuggestions("de", 6),
                ElementsAre("deck", "LoadNewMap", "draw", "item", "camera", "events"));
    EXPECT_THAT(*InputAdviser::GetSuggestions("deck ", 20), ElementsAre("add", "addall", "clear"));
    // A finished number or a superfluous word comes back unchanged; a partial name is completed
    // with its proper capitals.
    const std::pair<const char*, const char*> completions[] = {
        {"deck a", "deck add"}, {"save", "Save"}, {"draw 4", "draw 4"}, {"win x", "win x"}, {"act stor", "act Store"}};
    for (const auto& [typed, completed] : completions) EXPECT_EQ(InputAdviser::GetBestComplement(typed), completed);
    EXPECT_GT(InputAdviser::GetSuggestions("events open ", 20)->size(), 1);

    // A later list replaces the events' own, and an empty one leaves the line to the parameter's type.
    const auto words = [](Words listed) { return [listed] { return listed; }; };
    // Hints are stored by method name and parameter index. The words are given out of order to
    // show that the suggestions come back sorted.
    CommandParameterHintRegistry::Register("BattleCmds::OpenEventById", 0, words({"grove", "bog"}));
    EXPECT_THAT(*InputAdviser::GetSuggestions("events open ", 20), ElementsAre("bog", "grove"));
    CommandParameterHintRegistry::Register("BattleCmds::OpenEventById", 0, words({}));
    EXPECT_EQ(InputAdviser::GetBestComplement("events open "), "events open Input string");
    // The registry is static and outlives this test, so the events' real hints are put back.
    BattleCmds::RegisterEventConsoleHints();
}

// The list stands over the last lines of the output, so it shows once typing begins and never over an answer just
// printed, nor on opening.
TEST_F(Console, SuggestsAsTypingBeginsAndFollowsTheCaret) {
    const auto list = View()->selector->Object();
    // A hidden list reads as empty, so a single comparison covers both visibility and content.
    const auto shown = [&list] { return list->IsActiveSelf() ? list->GetInChildren<Text>()->GetText() : ""; };
    game.Press(Key::BackQuote);
    game.Type("x");
    // Escape closes the console with "x" still typed, so the next opening has something to clear.
    game.Press(Key::Escape);
    game.Press(Key::BackQuote);
    EXPECT_EQ(shown(), "") << "the line left behind is cleared on opening, but the list waits";
    game.Console("pool stats c");
    EXPECT_EQ(shown(), "") << "the answer stays in view";
    game.Type("d");
    EXPECT_THAT(shown(), testing::StartsWith("deck\n"));
    game.Press(Key::Backspace);
    EXPECT_THAT(shown(), testing::StartsWith("act\ncamera\ndeck\n")) << "an emptied line lists the first words";
    EXPECT_THAT(shown(), testing::EndsWith("\nsun\nwin"));
    // Taken with an empty line, this is the position from which the caret's shift is measured.
    const Vec2 atTheStart = RectOf(list)->AnchoredPosition();
    EXPECT_EQ(atTheStart - RectOf(GameSession::Find("ConsoleInput").value().object)->AnchoredPosition(), Vec2(0, 20));

    const std::string longId(100, 'x');
    game.Type("events open " + longId);
    // The list is given a frame to follow the caret before its position is read.
    game.Step();
    EXPECT_NE(shown(), "");
    // The 12 characters of "events open " and the 100 of the id, at 5 units each, move the list
    // 560 units to the right and not up or down.
    EXPECT_EQ(RectOf(list)->AnchoredPosition() - atTheStart, Vec2(5 * (12 + longId.size()), 0));
    game.Press(Key::Return);
    EXPECT_EQ(shown(), "");
    // Running the line empties it, so the list goes back to the start along with the caret.
    EXPECT_EQ(RectOf(list)->AnchoredPosition(), atTheStart);
}

TEST_F(Console, OpensOnlyForAFreeKeyboardAndTellsTheDialogsOnce) {
    const auto openings = MakeShared<int>(0);
    EventMgr::AddListener<EventDefine_Dialog::Special::OnPlayerOpenConsole>({this, [openings] { ++*openings; }});
    // A dialog holds the keyboard here; neither key may open the console or take the handle away.
    MyInput::Handle("Dialog");
    for (const Key key : {Key::BackQuote, Key::Escape}) {
        game.Press(key);
        EXPECT_FALSE(View()->IsEnable());
        EXPECT_EQ(MyInput::CurrentHandleName(), "Dialog");
    }
    MyInput::ReturnHandle("Dialog");

    game.Press(Key::BackQuote);
    // Opening a console that is already open must not close it, nor tell the dialogs again.
    SimpleConsole::Instance()->OpenConsole();
    EXPECT_TRUE(View()->IsEnable());
    EXPECT_EQ(*openings, 1);
    // The first press closes and the second opens, which makes the second announcement.
    game.Press(Key::BackQuote);
    game.Press(Key::BackQuote);
    EXPECT_EQ(*openings, 2);
}

TEST_F(Console, IgnoresALogLineOnlyAtItsOwnLevel) {
    // A rule needs both its level and its text to match: the warning is dropped, while the error
    // with the same words is printed.
    SimpleConsole::Instance()->logIgnoreRules.push_back({LogLevel::Warning, "[Noisy]"});
    View()->Clear();
    Log::Warning("[Noisy] once more");
    Log::Error("[Noisy] once more");
    Log::Warning("[Quiet] once");
    TakeWarnings();
    // Ignoring concerns the console's output; the error still reaches the log.
    EXPECT_THAT(TakeErrors(), ElementsAre("[Noisy] once more"));
    const auto& lines = View()->content->Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0], testing::MatchesRegex(R"(<color=#FF0000>\[[0-9:]+\]\[Noisy\] once more</color>)"));
    EXPECT_THAT(lines[1], testing::StartsWith("<color=#FFFF00>"));
}

TEST_F(Console, KeepsItsHistoryAndItsLatestLines) {
    for (const char* line : {"a", "b", "b", " "}) game.Console(line);
    std::vector<std::string> recalled;
    for (const Key key : {Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::DownArrow, Key::DownArrow}) {
        game.Press(key);
        recalled.push_back(View()->InputText());
    }
    // The repeated "b" is stored once and the blank line not at all. Going up stops at the oldest
    // entry, and going down past the newest gives an empty line.
    EXPECT_THAT(recalled, ElementsAre("b", "a", "a", "b", ""));

    SimpleConsole::Instance()->logIgnoreRules.push_back({LogLevel::Info, "line 60"});
    for (int line = 1; line <= 60; ++line) Log::Info("line {}", line);
    EXPECT_EQ(View()->content->Lines().size(), 50);
    EXPECT_THAT(View()->content->Lines().back(), testing::HasSubstr("line 59"));
}

TEST_F(Console, RunsNothingWhileHidden) {
    game.EnterRoom(SceneType::OverWorld);
    game.Press(Key::BackQuote);
    game.Type("lose");
    // "lose" is left in the input when the console closes, so the Return below has a command it
    // could wrongly run.
    game.Press(Key::Escape);
    // Closing has to hand the input back to the game.
    EXPECT_TRUE(MyInput::IsEnabled());
    game.Press(Key::Return);
    EXPECT_FALSE(RogueManager::Instance()->IsRunOver());
}

TEST_F(Console, DrivesARun) {
    game.EnterRoom(SceneType::OverWorld);
    // The lines cover lower-case names and a superfluous second number; the state is read once,
    // after the last of them.
    for (const char* line :
         {"deck clear", "deck add sunflower", "money add 10 20", "player healthdown 7", "item Pill", "LoadNewMap 1"}) {
        game.Console(line);
    }
    const StateJson state = ReadGameState();
    EXPECT_THAT(state["deck"], ElementsAre("Sunflower"));
    EXPECT_THAT(state["relics"], ElementsAre("Pill"));
    EXPECT_EQ(state["chapter"], 1);
    EXPECT_EQ(state["sanity"], state["max_sanity"].get<int>() - 7);

    game.Console("fight beach_weak_1");
    // The battle's opening and its dialog have to be over before the sun is read, or the
    // difference below could include other changes.
    game.Idle();
    game.SkipDialog();
    const int sun = BattleManager::Instance()->GetSunCount();
    game.Console("sun remove 99");
    // The whole 99 is taken, whatever the battle starts with; the total is not held at zero.
    EXPECT_EQ(BattleManager::Instance()->GetSunCount(), sun - 99);
}

TEST_F(Console, ChangesTheRunOnlyAsTheLineSays) {
    game.EnterRoom(SceneType::OverWorld);
    const auto run = RogueManager::Instance();
    const int money = run->player->data->Money();
    // Amounts below 1 must not become a way to take money or count as a gift.
    for (const char* line : {"money add -5", "money add 0"}) game.Console(line);
    EXPECT_EQ(run->player->data->Money(), money);

    const auto changes = MakeShared<int>(0);
    run->GetPlayerCardInventory()->OnInventoryChange.Add({this, [changes](const CardDataList&) { ++*changes; }});
    game.Console("deck clear");
    EXPECT_TRUE(run->GetPlayerCardInventory()->CardList().empty());
    // Clearing empties the deck without the change event, while the single add below raises it
    // once.
    EXPECT_EQ(*changes, 0);
    game.Console("deck add Sunflower");
    EXPECT_EQ(*changes, 1);
}

// Each draw and each sun is the line's own count, but for the guards that keep a count at the limits of int from
// hanging the battle or overflowing what multiplies by the sun.
TEST_F(Console, CountsInABattleAreTheLinesOwnUpToTheirGuards) {
    game.EnterBattle("court_weak_1");
    // The listeners outlive this body, so they count into a number that they share.
    const auto draws = MakeShared<int>(0);
    EventMgr::AddListener<GameEventMessage::OnDrawCard>({this, [draws] { ++*draws; }});
    // A draw into a full hand is logged instead of sent as a message. Counting both gives the
    // number of attempts; the comparison adds 1 or 0.
    Log::OnLine().Add(
        {this, [draws](LogLevel, const std::string& text) { *draws += text.starts_with("Hand is full"); }});
    // The hand fills first, so the overdrawn cards keep coming round.
    const std::pair<const char*, int> drawn[] = {{"draw 2147483647", 100}, {"draw", 1},  {"draw  5", 1}, {"draw 0", 1},
                                                 {"draw -3", 1},           {"draw 3", 3}};
    for (const auto& [line, count] : drawn) {
        *draws = 0;
        game.Console(line);
        // Draws are queued, so the count is complete only when the sequence is idle. If that does
        // not happen, the test stops here, before later lines mix their draws in.
        ASSERT_TRUE(game.WaitUntil([] { return CmdSequenceManager::GlobalSequence()->IsIdle(); }));
        EXPECT_EQ(*draws, count) << "'" << line << "'";
    }

    const auto battle = BattleManager::Instance();
    // Whatever the battle gave, the total is now exactly 10, which the table starts from.
    battle->AddSunCount(10 - battle->GetSunCount());
    // The totals build on each other: 10 - 99 is -89, and adding -5 makes -94. Huge additions stop
    // at 9999 and huge removals at -9999. Removing the lowest int is the hard case, as its
    // negation does not fit in an int; it ends at the upper limit.
    const std::pair<const char*, int> sun[] = {{"sun remove 99", -89},           {"sun add -5", -94},
                                               {"sun add 2147483647", 9999},     {"sun remove 10000", -1},
                                               {"sun remove 2147483647", -9999}, {"sun remove -2147483648", 9999}};
    for (const auto& [line, total] : sun) {
        game.Console(line);
        EXPECT_EQ(battle->GetSunCount(), total) << "'" << line << "'";
    }
}

TEST_F(Console, TheTestEventShowsBehindTheOpenConsole) {
    game.Press(Key::BackQuote);
    game.Click("TESTEvent");
    // In the menu there is no event manager, so the button can only log its error.
    EXPECT_THAT(TakeErrors(), ElementsAre("game event manager is null"));

    game.EnterRoom(SceneType::OverWorld);
    game.Press(Key::BackQuote);
    // It opens under the pointer that clicked it last time.
    game.ClickWhenShown("TESTEvent");
    EXPECT_TRUE(GameEventPanel::Instance()->IsOpen());
    EXPECT_TRUE(View()->IsEnable());
}

TEST_F(Console, NoLineBreaksTheMenu) {
    // The menu is where a restarted game stands, so there is nothing to prepare.
    TryEveryCommand([] {});
}

TEST_F(Console, NoLineBreaksTheMap) {
    // The room is entered again for each command, because the sweep restarts the game after each
    // one.
    TryEveryCommand([this] { game.EnterRoom(SceneType::OverWorld); });
}

TEST_F(Console, NoLineBreaksABattle) {
    // Commands that refuse to work outside a battle get past that check here and reach their real
    // work.
    TryEveryCommand([this] { game.EnterBattle("court_weak_1"); });
}

TEST_F(Console, ThePlainToggleShowsItsObjectUnderTheHandle) {
    // The full console listens for the same key and would take the input handle as well, so it has
    // to go first.
    SimpleConsole::Instance()->Object()->Destroy();
    const auto panel = SceneObject::Create("Panel");
    SceneObject::Create("Toggle")->Add<GameConsoleController>(panel);
    game.Step();
    for (const bool shown : {true, false}) {
        game.Press(Key::BackQuote);
        EXPECT_EQ(panel->IsActiveSelf(), shown);
        // The toggle holds the input while its panel is shown and must give it back on the second
        // press.
        EXPECT_EQ(MyInput::IsEnabled(), !shown);
    }
}

} // namespace
