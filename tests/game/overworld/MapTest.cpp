/*
 * Checks generated maps: their shape over many seeds, their fixed rows and room quotas, and their
 * way through saving and loading. Describe turns a map into text, so that two maps can be compared
 * whole, and Walk moves along the open nodes to reach the states worth saving. Visiting changes
 * the nodes even of a const Map, so each step builds on the one before.
 */
#include "game/overworld/model/Map.h"

#include "engine/core/Lists.h"
#include "support/EngineTest.h"

namespace Game::Scene::OverWorld {
namespace {

using enum MapNodeType;
using testing::ElementsAre;

const RoomConfigs kQuotas{{Store, {.Count = 3, .StartLayer = 4}}, {Event, {.Count = 6, .ShouldCheckNear = false}}};

std::string Describe(const Map& map) {
    std::string text;
    for (const auto& node : map.Nodes()) {
        text += fmt::format("\n{} {} {:d}{:d}{:d} ->", node->Name(), node->nodeType, node->IsVisited,
                            node->IsSelectable, node->IsPassed);
        for (const auto& next : node->nextNodes) text += " " + std::to_string(next->NodeIndex);
    }
    return text;
}

std::vector<MapNodeType> Types(const Map& map) {
    std::vector<MapNodeType> types;
    for (const auto& node : map.Nodes()) types.push_back(node->nodeType);
    return types;
}

void Walk(const Map& map, int steps) {
    for (int step = 0; step < steps; ++step) {
        // Visiting changes which nodes are open, so they are asked for afresh at each step. There
        // must be at least one, or back() has nothing to return.
        const auto node = map.OpenNodes().back();
        node->Layer->Visit(node);
    }
}

void ExpectSoundEdges(const MapNode& node) {
    EXPECT_EQ(node.ParentNodes.empty(), node.nodeType == Start);
    EXPECT_EQ(node.nextNodes.empty(), node.nodeType == Boss);
    for (const auto& next : node.nextNodes) {
        EXPECT_EQ(next->LayerIndex, node.LayerIndex + 1);
        // The boss is exempt from the limit of one column, since the last row leads to it from
        // wherever its nodes stand.
        if (next->nodeType == Boss) continue;
        EXPECT_LE(std::abs(next->NodeIndex - node.NodeIndex), 1);
        const auto beside = node.Layer->GetNodeByNodeIndex(next->NodeIndex);
        if (!beside || beside.Get() == &node) continue;
        // Two edges cross when neighbours swap columns: with this node going from column 2 to 3,
        // the node in column 3 must not lead to column 2.
        for (const auto& other : beside->nextNodes) EXPECT_NE(other->NodeIndex, node.NodeIndex) << "two edges cross";
    }
}

using MapModel = EngineTest;

TEST_F(MapModel, EveryMapIsConnectedUncrossedAndKeepsItsQuotas) {
    for (int seed = -50; seed < 50; ++seed) {
        const Map map(15, 5, seed, kQuotas);
        SCOPED_TRACE(Describe(map));
        EXPECT_EQ(std::ranges::count(Types(map), Store), 3);
        EXPECT_EQ(std::ranges::count(Types(map), Event), 6);
        EXPECT_FALSE(Contains(Types(map), UnInit));
        for (const auto& node : map.Nodes()) {
            ExpectSoundEdges(*node);
            EXPECT_EQ(node->IsOpen(), node->LayerIndex == 1);
            EXPECT_TRUE(node->LayerIndex != 1 || node->nodeType == Fight);
            // The chest row fits rows / 2 + 1: layer 8 of 15 here, and layers 2 of 2 and 3 of 4 in
            // the short maps below.
            EXPECT_EQ(node->nodeType == Chest, node->LayerIndex == 8);
            EXPECT_EQ(node->nodeType == Lake, node->LayerIndex == 15);
            const auto stores = Filtered(node->nextNodes, [](const auto& next) { return next->nodeType == Store; });
            EXPECT_LE(Count(stores), node->nodeType == Store ? 0 : 1);
            EXPECT_TRUE(node->nodeType != Store || node->LayerIndex >= 4);
        }
    }
}

TEST_F(MapModel, ShortMapsKeepTheirFixedRowsAndWarnOfRoomsThatDoNotFit) {
    EXPECT_THAT(Types(Map(1, 1, 7, {})), ElementsAre(MapNodeType::Start, Fight, Boss));
    EXPECT_THAT(Types(Map(2, 1, 7, {})), ElementsAre(MapNodeType::Start, Fight, Chest, Boss));
    // With one column and four rows, the fight, the chest and the lake leave only layer 2 free, so
    // one Fire of the three fits.
    EXPECT_THAT(Types(Map(4, 1, 7, {{Fire, {.Count = 3}}})),
                ElementsAre(MapNodeType::Start, Fight, Fire, Chest, Lake, Boss));
    EXPECT_THAT(TakeWarnings(), ElementsAre("无法放置足够的 Fire 房间，需要 3 个，只放置了 1 个"));
}

TEST_F(MapModel, IsRestoredAsSavedAtEveryStepOfTheWay) {
    const Map map(15, 5, 42, kQuotas);
    // Shows that the description tells two maps apart, without which the comparisons below would
    // prove little.
    EXPECT_NE(Describe(map), Describe(Map(15, 5, 43, kQuotas)));
    // Sixteen steps are the 15 rows and then the boss.
    for (int step = 0; step < 16; ++step) {
        Walk(map, 1);
        EXPECT_EQ(Describe(Map(map.ToSaveData(), kQuotas)), Describe(map));
    }
    EXPECT_EQ(map.CurrentNode()->nodeType, Boss);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(MapModel, DamagedStatesStillLeadToTheBoss) {
    const Map walked(15, 5, 42, kQuotas);
    Walk(walked, 4);
    // Each damage is applied to the state of every node in a save made four steps along the way.
    // The last moves layer 1 to 15 and layer 2 to the boss's 16, while states from layer 3 on
    // point past the end of the map.
    const std::function<void(NodeState&)> damages[]{
        [](NodeState& state) { state.isSelectable = false; },
        [](NodeState& state) { state = {state.layerIndex, state.nodeIndex, false, false, true}; },
        [](NodeState& state) { state.isSelectable = state.layerIndex < 3; },
        [](NodeState& state) { state.isVisited = state.layerIndex > 1 && state.layerIndex < 9; },
        [](NodeState& state) { state.layerIndex += 14; },
    };
    for (const auto& damage : damages) {
        MapSaveData saved = walked.ToSaveData();
        std::ranges::for_each(saved.nodeStates, damage);
        const Map map(saved, kQuotas);
        while (!map.OpenNodes().empty()) {
            const auto node = map.OpenNodes().front();
            // The layer has to rise with each visit, which also keeps this loop from running
            // forever.
            ASSERT_GT(node->LayerIndex, map.CurrentNode()->LayerIndex);
            node->Layer->Visit(node);
        }
        EXPECT_EQ(map.CurrentNode()->nodeType, Boss);
    }
}

} // namespace
} // namespace Game::Scene::OverWorld
