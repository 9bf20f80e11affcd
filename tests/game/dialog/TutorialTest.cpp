/*
 * The tutorial is played through clicks on points and named objects, while the keys of all lines
 * heard on the way are gathered in order. The first test goes from the menu through the intro and
 * the lesson battle back to the map, the others look at single moments of the talk. They check
 * that the dialog box hides neither the card just played, nor its target, nor the hand, at several
 * window sizes, and that quick clicking is never ignored. Places in the world are turned into
 * canvas units before they are compared with the box.
 */
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/cards/CardDriver.h"
#include "game/dialog/DialogUI.h"
#include "game/run/GameBattleState.h"
#include "game/run/SceneSwitcher.h"
#include "support/GameTest.h"
#include "support/SpokenKeys.h"

using testing::ElementsAre;

namespace {

// Only a player's hands, from the menu of a game that has never been played.
class Tutorial : public GameTest {
protected:
    // Bounds the tries, so that a game which gets stuck fails the test and does not hang it.
    static constexpr int kPatience = 20;

    static SceneType Room() { return SceneSwitcher::Instance()->CurrentSceneType(); }

    // Adds to what was heard before, so the list covers the whole playthrough.
    void Listen() { std::ranges::copy(SpokenKeys(game.SkipDialog()), std::back_inserter(heard)); }
    // Every click is followed by skipping the talk it may have set off, so the next click does not
    // land in an open dialog.
    void Use(Vec2 point) {
        game.Click(point);
        Listen();
    }
    void Use(std::string_view name) { Use(GameSession::PointOf(name)); }
    bool UseAny(std::string_view prefix) {
        for (const std::string& name : GameSession::Clickable()) {
            if (!name.starts_with(prefix)) continue;
            Use(name);
            // Stops after one click, because the names were gathered before it and may no longer
            // be on the screen.
            return true;
        }
        return false;
    }
    // Plays the first card of one of those types that the sun can pay for.
    bool Play(const std::vector<CardType>& types, int row, int col) {
        if (GameBattleState::IsGameEnd) return false;
        for (const auto& held : HandManager::Instance()->Drivers()) {
            if (!Contains(types, held->Data().CardType) || !held->IsAbleToDisplay()) continue;
            // A card is played in two clicks, the first on the card in the hand and the second on
            // the cell.
            Use(GameSession::Find(held->Object()).value().point);
            Use(fmt::format("Cell_{}_{}", row, col));
            return true;
        }
        return false;
    }
    // Two plants, then a merge; after that, peas in the foremost enemy's lane and slashes at it.
    void PlayATurn() {
        using enum CardType;
        // Pairs of row and column. The third play goes to the cell of the first, and that makes
        // the merge.
        constexpr std::pair<int, int> kLesson[] = {{1, 2}, {0, 2}, {1, 2}};
        // The count moves on only after a successful play, so a lesson cut short by a lack of sun
        // or cards goes on next turn. With two planted, that turn begins at the third pair.
        while (planted < Count(kLesson) &&
               Play({Podslinger, Sunflower, WaterChestnut}, kLesson[planted].first, kLesson[planted].second))
            ++planted;
        if (planted < Count(kLesson) || !Contains(heard, "Tutorial_OnBattleStartFirst")) return;
        for (const auto& card : GridManager::Instance()->GetAllCardDrivers()) {
            if (!card || !card->Data().IsEnemy || !card->TargetGrid()) continue;
            // Read before any card is played, since a play may move or remove the enemy.
            const int row = card->TargetGrid()->Row, col = card->TargetGrid()->Col;
            // The slash comes first, and a pea only if no slash could be played. It goes to row 0
            // of the enemy's column, except in column 2, where the lesson has put its own plants.
            if (!Play({SunSlash}, row, col) && col != kLesson[0].second) Play({Podslinger}, 0, col);
        }
    }

    std::vector<std::string> heard;
    int planted = 0;
};

TEST_F(Tutorial, AFirstStartLeadsThroughTheIntroAndTheLessonBackToTheMap) {
    game.Wait(2);
    Use("NewGame");
    // Clicks the first object whose name starts with the given text until the room is reached, and
    // listens when there is none. The wait at the end lets the new room begin to talk, so its
    // first lines are gathered too.
    const auto reach = [&](SceneType room, std::string_view button) {
        for (int i = 0; i < kPatience && Room() != room; ++i) {
            if (!UseAny(button)) Listen();
        }
        game.Wait(2);
        Listen();
        return Room() == room;
    };
    ASSERT_TRUE(reach(SceneType::OverWorld, "Continue"));
    ASSERT_TRUE(reach(SceneType::Battle, "Node_"));
    for (int turn = 0; turn < kPatience && Room() == SceneType::Battle; ++turn) {
        PlayATurn();
        // The cards just played may have won the battle, so both conditions are looked at again
        // before the turn is ended.
        if (!GameBattleState::IsGameEnd && Room() == SceneType::Battle) UseAny("EndTurn");
        Listen();
    }
    ASSERT_TRUE(reach(SceneType::OverWorld, "Skip"));

    // The first turn may end before or after the merge, as the hand falls.
    EXPECT_TRUE(RemoveFirst(heard, "Tutorial_OnBattleStartFirst"));
    EXPECT_THAT(heard, ElementsAre("SceneStart_OnEnter_first", "SceneStart_displayMap", "SceneStart_displayMap2",
                                   "SceneStart_AfterSelectCard", "OnTutorialAppear", "Tutorial_OnDisplayCardFirst",
                                   "Tutorial_MergeTip", "Tutorial_OnMergeSuccess", "Tutorial_OnPlayerUseSkillCard",
                                   "Tutorial_OnPlayerWin"));
}

// The comment on the first skill card leaves its result in view: the row of the enemy that it struck.
TEST_F(Tutorial, TheBoxLeavesTheStruckEnemyInView) {
    for (const Vec2Int& window : {Vec2Int(1024, 768), Vec2Int(1280, 720), Vec2Int(2560, 1440)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Screen::SetSize(window);
        StartRun();
        game.EnterBattle("tutorial");
        game.SkipDialog();
        game.Console("hand SunSlash");
        game.Press(Key::BackQuote);
        game.Idle();
        const auto enemy = Filtered(GridManager::Instance()->GetAllCardDrivers(),
                                    [](const auto& card) { return card && card->Data().IsEnemy; });
        // With exactly one enemy on the table, the one that is clicked is surely the one that is
        // struck.
        ASSERT_EQ(enemy.size(), 1u);
        for (const auto& held : HandManager::Instance()->Drivers()) {
            if (held->Data().CardType == CardType::SunSlash)
                game.Click(GameSession::Find(held->Object()).value().point);
        }
        game.Wait(0.5f);
        // Kept from before the blow, because afterwards the enemy may no longer be there to be
        // found.
        const Vec2 struck = GameSession::Find(enemy.front()->Object()).value().point;
        game.Click(struck);
        ASSERT_TRUE(game.WaitUntil([] { return DialogUI::Instance()->IsOpen(); }, 3));
        game.Wait(0.5f);
        const Rect box = RectOf(DialogUI::Instance()->Object()->Find("DialogBox"))->CanvasRect();
        EXPECT_FALSE(box.Contains(Canvas::ScreenToCanvas(struck)));
        game.SkipDialog();
    }
    Screen::SetSize(Screen::kDefaultSize);
}

// Where a card on the table shows, in canvas units.
Rect SeenOnCanvas(const Ref<CardDriver>& card) {
    const auto collider = card->Object()->Get<Collider>();
    // Starting from the opposite extremes lets the first corner set both values. It takes lowest()
    // for this, as min() of a float is a tiny positive number.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            // The corners of the collider's flat rectangle at the height of its centre: a size of
            // 2 by 3 gives points 1 and 1.5 away from it. The camera may show them as a slanted
            // shape, so the result is the upright rectangle around all four.
            const Vec3 corner = collider->center + collider->size * Vec3(x, 0, z);
            const Vec2 seen =
                Canvas::ScreenToCanvas(Vec2(Camera::Main()->WorldToScreen(card->Object()->TransformPoint(corner))));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Edges that merely touch do not count: if a ends at x = 10 and b begins there, b.x <
    // a.Max().x is false.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// The talk after each of the first two plants (a pea in the bottom row's middle, a sunflower beside it) leaves the
// plant in view through every line, though the click that ends a line is on the box, and the cards in hand that the
// lines name.
TEST_F(Tutorial, EveryLineAfterAPlayLeavesThePlantInView) {
    for (const Vec2Int& window :
         {Vec2Int(960, 540), Vec2Int(1024, 576), Vec2Int(1280, 720), Vec2Int(1536, 864), Vec2Int(2048, 1152)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Screen::SetSize(window);
        StartRun();
        game.EnterBattle("tutorial");
        game.SkipDialog();
        for (const auto& [type, col] : {std::pair{CardType::Podslinger, 2}, std::pair{CardType::Sunflower, 1}}) {
            Ref<CardDriver> plant;
            for (const auto& held : HandManager::Instance()->Drivers()) {
                // The first match is kept by reference, so the same card can be followed from the
                // hand to its cell.
                if (!plant && held->Data().CardType == type) plant = held;
            }
            ASSERT_TRUE(plant);
            game.Click(GameSession::Find(plant->Object()).value().point);
            game.Wait(0.5f);
            game.Click(fmt::format("Cell_0_{}", col));
            const auto box = DialogUI::Instance();
            int lines = 0;
            // Each round waits up to three seconds for a line that differs from the last one. The
            // talk counts as over when none comes, and the empty start lets the first line in.
            for (std::string said; game.WaitUntil([&] { return box->IsOpen() && box->Line() != said; }, 3);) {
                said = box->Line();
                ++lines;
                game.Wait(0.4f);
                const Rect shown = RectOf(box->Object()->Find("DialogBox"))->CanvasRect();
                EXPECT_FALSE(Overlap(shown, SeenOnCanvas(plant))) << said;
                for (const auto& held : HandManager::Instance()->Drivers())
                    EXPECT_FALSE(Overlap(shown, SeenOnCanvas(held)))
                        << said << " hides " << EnumName(held->Data().CardType);
                const Vec2 onTheBox = GameSession::PointOf("DialogBox");
                // One click may only write the line out and the next one turns it, so up to three
                // are made, stopping as soon as the line has changed or the box has closed.
                for (int click = 0; click < 3 && box->IsOpen() && box->Line() == said; ++click) {
                    game.Click(onTheBox);
                    game.Wait(0.25f);
                }
            }
            // Shows that the loop got past the first line and did look at a talk.
            EXPECT_GE(lines, 2);
            game.SkipDialog();
        }
    }
    Screen::SetSize(Screen::kDefaultSize);
}

// A player who clicks through the talk quickly, with the pointer at rest, reads on: no click that finds a line written
// out, and past its first moment, leaves it standing.
TEST_F(Tutorial, AQuickClickerAtRestReadsOnThroughTheTalk) {
    const auto said = [] {
        const auto box = DialogUI::Instance();
        return box && box->IsOpen() ? box->Line() : std::string();
    };
    const auto clickThrough = [&] {
        EXPECT_TRUE(game.WaitUntil([&] { return !said().empty(); }));
        // Found once and used for every click, so the pointer stays where it is even if the box
        // moves.
        const Vec2 at = GameSession::PointOf("DialogBox");
        int lines = 0, dead = 0;
        // Ends after twenty rounds in a row without a line, about three seconds. Until then a
        // closed box may open again, as between two speeches.
        for (int shown = 0, quiet = 0; quiet < 20; quiet = said().empty() ? quiet + 1 : 0) {
            const std::string before = said();
            // Counts as ready once the line is written out and two clicks have already left it
            // standing. If the first click ends the typing and the second changes nothing, the
            // third has to turn the line or is counted as dead.
            const bool ready = !before.empty() && !DialogUI::Instance()->IsTypewriterShowing() && shown >= 2;
            game.Click(at);
            game.Wait(0.15f);
            if (said() != before) {
                // A change to nothing is the box closing and not another line.
                lines += said().empty() ? 0 : 1;
                shown = 0;
            } else {
                dead += ready ? 1 : 0;
                ++shown;
            }
        }
        EXPECT_GT(lines, 1);
        EXPECT_EQ(dead, 0);
    };
    game.Wait(2);
    game.Click("NewGame");
    clickThrough();
    for (const std::string& name : GameSession::Clickable()) {
        if (!name.starts_with("Node_")) continue;
        game.Click(name);
        // One node is enough, and the remaining names date from before the click.
        break;
    }
    clickThrough();
    EXPECT_EQ(Room(), SceneType::Battle);
}

} // namespace
