/*
 * Plays the map room as the player sees it: clicking nodes, dragging the view, using the legend,
 * resizing the window and continuing a saved run. The fixture starts a run, and its helpers
 * prepare the map in the model before entering the room, so that the scene is built from that
 * state. The tests then compare what can be clicked or seen with the model held by MapManager and
 * with the run's data in RogueManager. The window size and the view switch setting are shared by
 * the whole program, so they outlast a single scene.
 */
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/overworld/MapManager.h"
#include "game/overworld/manual/ManualMapDefinition.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/RunInterfaces.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/input/MyInput.h"
#include "game/services/settings/GameSettings.h"
#include "support/Ears.h"
#include "support/GameTest.h"

namespace Game::Scene::OverWorld {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the place of the run's event manager and only counts the events it is asked to show, so no
// event panel opens over the map.
struct CountedEvents final : Component, IRunEvents {
    void DisplayRandomEvent(int) override { ++shown; }
    std::vector<std::string> CaptureShownLuaEventIds() const override { return {}; }
    void RestoreShownLuaEventIds(const std::vector<std::string>&) override {}
    void ResetShownLuaEventIds() override {}

    int shown = 0;
};

class OverWorldRoom : public GameTest {
protected:
    OverWorldRoom() { StartRun(); }

    static const Map& TheMap() { return *MapManager::Instance()->GetMap(); }
    static SceneType Room() { return SceneSwitcher::Instance()->CurrentSceneType(); }
    static std::vector<std::string> ClickableNodes() {
        auto names = Filtered(GameSession::Clickable(), [](const auto& name) { return name.starts_with("Node_"); });
        // Sorting gives the names a fixed order, so they can be compared with a plain list.
        std::ranges::sort(names);
        return names;
    }

    // One room to a layer, in column 0.
    void ShowLine(const std::vector<MapNodeType>& rooms) {
        auto line = ManualMapDefinition::CreateLinearExample(Count(rooms), 1, 0);
        // Row 0 becomes layer 1 of the map, after the start, so the first room given is Node_1_0
        // and the boss follows the last one.
        for (int row = 0; row < Count(rooms); ++row) line.layers[row].nodes[0].nodeType = rooms[row];
        MapManager::Instance()->InitMap(&line, 1, {});
        game.EnterRoom(SceneType::OverWorld);
    }
    void ShowAfter(int steps) {
        // Walks in the model alone, without clicks or room changes, and continues from wherever
        // the map stands. With 0 steps it just shows the map. An open node must be left for each
        // step.
        for (int step = 0; step < steps; ++step) {
            const auto node = TheMap().OpenNodes().front();
            node->Layer->Visit(node);
        }
        game.EnterRoom(SceneType::OverWorld);
    }
    void ContinueAfterRestart() {
        game.Restart();
        game.Wait(2);
        game.Click("Continue");
        game.Idle();
    }
};

TEST_F(OverWorldRoom, EachNodeOpensItsRoom) {
    const std::pair<MapNodeType, SceneType> cases[]{{MapNodeType::Store, SceneType::Store},
                                                    {MapNodeType::Fire, SceneType::Fire},
                                                    {MapNodeType::Lake, SceneType::Lake},
                                                    {MapNodeType::Chest, SceneType::Chest}};
    // Set by hand before the first room, so the check after the loop tells whether the visits
    // brought it back to the base chance.
    RogueManager::Instance()->CurrentEventStoreChance = 0.5f;
    for (const auto& [node, room] : cases) {
        ShowLine({node});
        game.Click("Node_1_0");
        game.Idle();
        EXPECT_EQ(Room(), room);
    }
    EXPECT_EQ(RogueManager::Instance()->CurrentEventStoreChance, RogueManager::EventStoreBaseChance);
}

TEST_F(OverWorldRoom, TheMarkerIsHeardWalkingToTheChosenNode) {
    ShowLine({MapNodeType::Store, MapNodeType::Store});
    const auto ears = SceneObject::Create("Ears")->Add<Ears>();
    game.Wait(1);
    EXPECT_EQ(Takes(ears->Take(), "footstep"), 0);
    game.Click("Node_1_0");
    // Two steps are enough for the sound to have started, and the single footstep must come from
    // the click, as none was heard while the marker stood still.
    game.Step(2);
    EXPECT_EQ(Takes(ears->Take(), "footstep"), 1);
}

TEST_F(OverWorldRoom, BattleNodesDrawFromTheirOwnPools) {
    const auto run = RogueManager::Instance();
    const MapConfigSO& chapter = *run->currentMapConfig;
    // Enters the node's battle and goes back to the map without winning it, then returns the
    // configuration drawn for that battle. Ordinary fights still open the next node this way,
    // while the boss stays clickable.
    const auto fight = [&](const char* node) {
        game.Click(node);
        game.WaitUntil([] { return !SceneSwitcher::Instance()->IsSwitching(); });
        EXPECT_EQ(Room(), SceneType::Battle);
        game.EnterRoom(SceneType::OverWorld);
        return run->GetLastBattleConfig();
    };
    ShowLine({MapNodeType::Fight, MapNodeType::HardFight});
    EXPECT_THAT(chapter.WeakEnemyPool, testing::Contains(fight("Node_1_0")));
    EXPECT_THAT(chapter.EliteEnemyPool, testing::Contains(fight("Node_2_0")));
    EXPECT_THAT(chapter.BossEnemyPool, testing::Contains(fight("Node_3_0")));
    EXPECT_THAT(ClickableNodes(), ElementsAre("Node_3_0")) << "an unbeaten boss can be tried again";
}

TEST_F(OverWorldRoom, AnEventStaysOnTheMapUnlessItTurnsOutToBeAStore) {
    const auto run = RogueManager::Instance();
    const auto events = run->Object()->Add<CountedEvents>();
    run->eventManager = events;
    ShowLine({MapNodeType::Event, MapNodeType::Event});
    // A chance of 0 rules out a store, so the first node must show an event and raise the chance
    // by one increment. Below, a chance of 1 forces a store: the count of shown events stays at 1
    // and the chance falls back to its base.
    run->CurrentEventStoreChance = 0;
    game.Click("Node_1_0");
    game.Idle();
    EXPECT_EQ(Room(), SceneType::OverWorld);
    EXPECT_FLOAT_EQ(run->CurrentEventStoreChance, RogueManager::EventStoreChanceIncrement);

    run->CurrentEventStoreChance = 1;
    game.Click("Node_2_0");
    game.Idle();
    EXPECT_EQ(Room(), SceneType::Store);
    EXPECT_EQ(events->shown, 1);
    EXPECT_EQ(run->CurrentEventStoreChance, RogueManager::EventStoreBaseChance);
}

TEST_F(OverWorldRoom, NoSecondNodeIsUsedUpWhileTheFirstOpens) {
    for (const bool turningTable : {true, false}) {
        GameSettings::ViewSwitchEnabled = turningTable;
        ShowLine({MapNodeType::Fire, MapNodeType::Lake});
        // The handle turns false once the scene with the second node is gone, which ends the
        // clicking below. Until then the node's place on the screen is worked out anew for each
        // click, because the camera may be moving.
        const auto second = ::Scene::FindObject("Node_2_0");
        game.Click("Node_1_0");
        while (second) game.Click(Vec2(Camera::Main()->WorldToScreen(second->Position())));
        game.Idle();
        EXPECT_EQ(Room(), SceneType::Fire);
        // The room alone would not show a second visit, so the map's current node is compared as
        // well.
        EXPECT_EQ(TheMap().CurrentNode()->Name(), "Node_1_0");
    }
}

TEST_F(OverWorldRoom, TheWayOnIsInViewAtEveryLayerAndAfterContinuing) {
    for (int layer = 0; layer <= TheMap().MaxLayerCount; ++layer) {
        // The first pass shows the untouched map and each later one goes a single step further, so
        // pass 5 stands five steps along the way.
        ShowAfter(layer == 0 ? 0 : 1);
        std::vector<std::string> open;
        for (const auto& node : TheMap().OpenNodes()) open.push_back(node->Name());
        // The clickable names are sorted and the open ones are not, so this also expects the model
        // to list its open nodes in name order.
        EXPECT_EQ(ClickableNodes(), open);
        if (layer != 5) continue;
        // Kept before the restart, because TheMap() afterwards returns the map of the continued
        // run.
        const int seed = TheMap().seed;
        ContinueAfterRestart();
        EXPECT_EQ(TheMap().seed, seed);
        EXPECT_EQ(ClickableNodes(), open);
    }
}

TEST_F(OverWorldRoom, AMapFarLargerThanTheSheetCanStillBePlayed) {
    // The size has to be set before InitMap, which is given none here. The 100 is the number of
    // layers, so after 99 steps there is still a node ahead.
    MapManager::Instance()->mapSize = {100, 20};
    MapManager::Instance()->InitMap(1, {});
    ShowAfter(99);
    EXPECT_THAT(ClickableNodes(), testing::Not(IsEmpty()));
}

TEST_F(OverWorldRoom, DraggingSlidesTheViewWithinItsLimits) {
    ShowAfter(0);
    const auto viewX = [] { return Camera::Main()->Object()->Position().x; };
    const float start = viewX();
    // The view starts at its left limit, so dragging to the right must not move it, while dragging
    // to the left does. The long drag then reaches the opposite limit, which mirrors the start.
    game.Drag({700, 600}, {1000, 600});
    EXPECT_NEAR(viewX(), start, 0.01f);
    game.Drag({1000, 600}, {900, 600});
    EXPECT_GT(viewX(), start + 0.1f);
    game.Drag({1270, 600}, {10, 600});
    game.Wait(1);
    EXPECT_NEAR(viewX(), -start, 0.01f);

    // From this end a drag to the right would normally slide the view back, so an unchanged
    // position shows that dragging is ignored while input is held.
    MyInput::Handle("event");
    game.Drag({700, 600}, {1000, 600});
    EXPECT_NEAR(viewX(), -start, 0.01f);
}

// A wider window sees further to each side, so it may slide less far: at either end it sees no more of the table's
// surroundings than a 16:9 one does.
TEST_F(OverWorldRoom, AWideWindowSlidesNoFurtherThanA16By9OneSees) {
    ShowAfter(0);
    // Where the screen's top corner meets the table, the farthest point to that side in view.
    const auto farthestSeen = [this](Vec2Int window, int side) {
        Screen::SetSize(window);
        // Along the sand below the sheet's nodes.
        const Vec2 from{static_cast<float>(window.x) / 2, static_cast<float>(window.y) * 0.83f};
        const Vec2 to{side > 0 ? 10.f : static_cast<float>(window.x) - 10, from.y};
        // One drag may be too short to reach the limit, so it is repeated. The wait lets the view
        // come to rest before it is measured.
        for (int i = 0; i < 3; ++i) game.Drag(from, to);
        game.Wait(1);
        const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(side > 0 ? window.x : 0, window.y));
        // Follows the ray down to the table at height 0: from a height of 4 with a downward slope
        // of -0.5, that is 8 lengths along the ray.
        return ray.At(-ray.origin.y / ray.direction.y).x;
    };
    for (const int side : {1, -1}) {
        const float seen = farthestSeen({1280, 720}, side);
        // Multiplying by the side makes larger mean farther on both sides: on the left, -3 becomes
        // 3. A window of the same shape but more pixels must see equally far, as the next check
        // shows.
        EXPECT_LE(farthestSeen({2560, 1080}, side) * side, seen * side + 0.01f) << side;
        EXPECT_NEAR(farthestSeen({1920, 1080}, side), seen, 0.01f) << side;
    }
    Screen::SetSize(Screen::kDefaultSize);
}

// The sheet's near end, with its name, stays in view however many relics are held, at every shape of window: the relics
// that would lie over it fold away. Up to 16:9 the sheet leaves room for a full column; a wider window sees the whole
// sheet, edge to edge, and then only the count of the relics stays out until the pointer opens the bar.
TEST_F(OverWorldRoom, RelicsLeaveTheSheetAndItsNameInView) {
    const auto run = RogueManager::Instance();
    int held = 0;
    for (const ItemType relic :
         {ItemType::Scallion, ItemType::CharonsAshes, ItemType::BottledSun, ItemType::SolarPanel, ItemType::GhostHand,
          ItemType::BurningBlood, ItemType::SnakeRing, ItemType::ShatteredCore, ItemType::LeafGreenHeart,
          ItemType::NewLeaf, ItemType::FragilePact, ItemType::VerdantBlessing, ItemType::Cola, ItemType::HeFeiShui,
          ItemType::Wire, ItemType::Pill, ItemType::Sunglasses, ItemType::ToiletPaper}) {
        Start(run->player->AddItemCoroutine(relic));
        ++held;
    }
    ShowAfter(0);
    const auto title = ::Scene::FindObject("Title");
    ASSERT_TRUE(title);
    // Each window shape comes with the fewest relics that must stay out. Eighteen are held, which
    // is more than fit beside the sheet in any of these windows.
    const std::pair<Vec2Int, size_t> shapes[] = {
        {{1024, 768}, 10}, {{1280, 720}, 10}, {{1920, 1080}, 10}, {{2560, 1440}, 10}, {{2560, 1080}, 0}};
    for (const auto& [window, least] : shapes) {
        Screen::SetSize(window);
        game.Wait(2.5f);
        // Along the sheet's near edge, a little inside, and on its name.
        std::vector<Vec3> kept{title->Position()};
        for (const float x : {-1.57f, -1.52f, -1.47f}) {
            // The three lines are sampled at 25 points each, from 0.58 down to -0.62, close enough
            // together that a relic lying across the edge is hit.
            for (int i = 0; i <= 24; ++i) kept.push_back({x, 0, 0.58f - 0.05f * static_cast<float>(i)});
        }
        for (const Vec3& point : kept) {
            const Vec2 pixel = Canvas::CanvasToScreen(Canvas::WorldToCanvas(point));
            for (auto element : PointerEvents::RaycastUi(pixel)) {
                // The ray may hit a part inside a relic's element, so its parents are searched for
                // the relic's name too.
                for (; element; element = element->Parent())
                    EXPECT_FALSE(element->name.starts_with("OwnedRelic_")) << window.x << "x" << window.y;
            }
        }
        size_t shown = 0;
        for (const PointerTarget& target : PointerEvents::Targets())
            shown += target.object->name.starts_with("OwnedRelic_");
        EXPECT_GE(shown, least) << window.x << "x" << window.y;
        // Some relics must have folded away, otherwise the checks above would not have tested a
        // bar that is too full.
        EXPECT_LT(shown, static_cast<size_t>(held));
    }
    Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(OverWorldRoom, TheHintTellsOfDraggingOnlyWhereDraggingSlidesTheView) {
    ShowAfter(0);
    const auto hint = [] {
        for (const auto& text : ::Scene::FindComponents<Text>()) {
            if (text->GetText().starts_with("点击红圈")) return text->GetText();
        }
        // Stands for a missing hint. It lacks the word for dragging, so it fails in the windows
        // where the view slides.
        return std::string("none");
    };
    const auto viewX = [] { return Camera::Main()->Object()->Position().x; };
    // At 21:9 the whole sheet is in view.
    const std::pair<Vec2Int, bool> windows[] = {
        {{1280, 720}, true}, {{2520, 1080}, false}, {{1920, 1200}, true}, {{1280, 720}, true}};
    for (const auto& [window, slides] : windows) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetSize(window);
        // Along the sand below the sheet's nodes.
        const Vec2 from{static_cast<float>(window.x) / 2, static_cast<float>(window.y) * 0.83f};
        const Vec2 across{static_cast<float>(window.x) / 3, 0};
        // The first drag brings the view to its left side, so that the second has room to slide
        // it. Without this, a view already at its right limit would look as if it could not move.
        game.Drag(from, from + across);
        game.Wait(1);
        const float before = viewX();
        game.Drag(from, from - across);
        game.Wait(1);
        EXPECT_EQ(std::abs(viewX() - before) > 0.01f, slides);
        EXPECT_EQ(hint().find("拖动") != std::string::npos, slides) << hint();
    }
    Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(OverWorldRoom, TheLegendPicksOutOneKindOfRoomAhead) {
    ShowLine({MapNodeType::Fire, MapNodeType::Fire, MapNodeType::Lake});
    // One step uses up the first Fire, so the legend has only Node_2_0 left to pick out, although
    // two rooms of that kind are on the map.
    ShowAfter(1);
    const auto picked = [&](const char* entry) {
        game.Click(entry);
        std::vector<std::string> names;
        for (const auto& animator : ::Scene::FindComponents<Animator>()) {
            if (animator->CurrentState() == "OnHighLight") names.push_back(animator->Object()->name);
        }
        return names;
    };
    EXPECT_THAT(picked("Legend_Fire"), ElementsAre("Node_2_0"));
    EXPECT_THAT(picked("Legend_Lake"), ElementsAre("Node_3_0"));
    // Choosing another entry moved the highlight, and choosing the same one again clears it.
    EXPECT_THAT(picked("Legend_Lake"), IsEmpty());
}

} // namespace
} // namespace Game::Scene::OverWorld
