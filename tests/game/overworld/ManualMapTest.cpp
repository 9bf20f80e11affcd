/*
 * Checks that hand-made maps are either built exactly as described or refused with a precise
 * message. Definitions come from code, from JSON assets and from a graph of linked cells, and the
 * same validation text turns up as an error string, a warning, an asset problem and the message of
 * an exception. A valid definition then goes into Map, which adds the start and the boss around
 * its layers.
 */
#include "drive/validate/Validate.h"
#include "engine/assets/JsonRecord.h"
#include "game/overworld/manual/ManualMapDefinitionSO.h"
#include "game/overworld/manual/ManualMapGraph.h"
#include "game/overworld/model/Map.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace Game::Scene::OverWorld {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using ManualMap = EngineTest;

TEST_F(ManualMap, TheValidatorNamesTheFirstFault) {
    // Each change breaks a fresh, valid map of 3 layers and 7 columns, whose single line of nodes
    // runs through column 3. Some changes cause several faults, and the expected text fixes which
    // is named first: emptying layers[1] also leaves edges without their nodes, yet the empty
    // layer is reported.
    const std::pair<std::function<void(ManualMapDefinition&)>, const char*> cases[]{
        {[](auto&) {}, ""},
        {[](auto& map) { map = ManualMapDefinition::CreateLinearExample(1, 1, 0); }, ""},
        {[](auto& map) { map.maxLayerCount = map.maxNodeCountPerLayer = 0; }, "maxLayerCount 至少为 1"},
        {[](auto& map) { map.maxNodeCountPerLayer = 0; }, "maxNodeCountPerLayer 至少为 1"},
        {[](auto& map) { map = {}; }, "layers 条数须等于 maxLayerCount（当前 layers=0, maxLayerCount=3）"},
        {[](auto& map) { map.layers[1].nodes[0].nodeIndex = 7; }, "layers[1] 存在非法 nodeIndex=7（须在 0..6）"},
        {[](auto& map) { map.layers[2].nodes[0].nodeType = MapNodeType::Boss; },
         "layers[2] 不应使用节点类型 Boss（起点与 Boss 由系统自动生成）"},
        {[](auto& map) { map.layers[1].nodes.push_back({3}); }, "layers[1] 列 3 重复"},
        {[](auto& map) { map.layers[1].nodes.clear(); }, "layers[1] 至少需要一个节点"},
        {[](auto& map) { map.edges.push_back({2, 3, 3}); }, "边 fromLayerIndex=2 非法（须在 0..1）"},
        {[](auto& map) { map.edges.push_back({1, 2, 3}); }, "边引用不存在的源节点 layer=1 col=2"},
        {[](auto& map) { map.edges.push_back({1, 3, 2}); }, "边引用不存在目标节点 layer=2 col=2"},
        {[](auto& map) { map.edges.clear(); }, "多层地图至少需要一条层间边（edges）"},
        {[](auto& map) { map.edges.pop_back(); }, "节点 layer=2 col=3 没有来自上一层的入边"},
        {[](auto& map) { map.layers[0].nodes.push_back({5}); }, "首层节点 col=5 没有连向下一层的出边"},
    };
    for (const auto& [change, fault] : cases) {
        auto map = ManualMapDefinition::CreateLinearExample(3, 7, -1);
        change(map);
        std::string error;
        // An empty expected text stands for a valid map, for which Validate must return true and
        // leave the error empty.
        EXPECT_EQ(map.Validate(error), *fault == 0);
        EXPECT_EQ(error, fault);
    }
}

TEST_F(ManualMap, AnInvalidAssetWarnsAndBuildsNoMap) {
    ManualMapDefinitionSO asset;
    asset.name = "Trail";
    const Json json = Json::Parse(
        R"({"definition": {"maxLayerCount": 1, "layers": [{"nodes": [{"nodeIndex": 2}, {"nodeIndex": 2}]}]}})");
    // Reading a faulty definition only warns, even under strict rules, and the asset keeps what it
    // read. That is why the same fault can stop the Map built from it below.
    FromJson(JsonField(json, JsonRules::Strict), asset);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[ManualMapDefinitionSO] Trail: layers[0] 列 2 重复"));
    EXPECT_THAT([&] { const Map map(asset.definition, 1); },
                ThrowsMessage<std::logic_error>(StrEq("手动地图配置无效: layers[0] 列 2 重复")));
}

TEST_F(ManualMap, ValidationReportsEveryAssetThatBuildsNoMap) {
    TempAssets assets;
    assets.Add("ManualMap/Trail.json",
               R"({"definition": {"maxLayerCount": 1, "layers": [{"nodes": [{"nodeIndex": 2}, {"nodeIndex": 2}]}]}})");
    // A node without any fields is valid here: it takes the default column, and a single layer
    // needs no edges.
    assets.Add("ManualMap/Deep/Line.json", R"({"definition": {"maxLayerCount": 1, "layers": [{"nodes": [{}]}]}})");
    const auto problems = FindAssetProblems();
    EXPECT_THAT(problems, testing::Contains("ManualMap/Trail.json: definition: layers[0] 列 2 重复"));
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("ManualMap/Deep/Line.json"))));
    // Drains the warnings left by the faulty asset, whose wording is not compared here.
    TakeWarnings();
}

TEST_F(ManualMap, AGraphBecomesAMapLayerByLayer) {
    ManualMapGraph graph{.maxNodeCountPerLayer = 2, .templateLayerCount = 2};
    graph.AutoCreateGridNodes();
    // The grid puts nodes 0 and 1 in the first layer and 2 and 3 in the second. Of node 0's links,
    // the one to itself, the one to the inactive node 1 and the repeated 3 are dropped, which
    // leaves two edges.
    graph.nodes[0].next = {0, 1, 2, 3, 3};
    graph.nodes[1].active = false;
    graph.nodes[2].nodeType = MapNodeType::UnInit;
    graph.nodes[3].nodeType = MapNodeType::Store;
    const ManualMapDefinition definition = graph.ToManualDefinition();
    EXPECT_THAT(definition.edges, ElementsAre(ManualMapEdge{0, 0, 0}, ManualMapEdge{0, 0, 1}));

    const Map map(definition, 1);
    std::vector<std::string> nodes;
    for (const auto& node : map.Nodes())
        nodes.push_back(fmt::format("{} {} {}", node->Name(), node->nodeType, node->nextNodes.size()));
    // The last number counts the ways onward. Layer 0 of the definition is layer 1 of the map,
    // because the start takes layer 0, and the node left as UnInit has become a Fight.
    EXPECT_THAT(nodes, ElementsAre("Node_0_1 Start 1", "Node_1_0 Fight 2", "Node_2_0 Fight 1", "Node_2_1 Store 1",
                                   "Node_3_1 Boss 0"));
}

TEST_F(ManualMap, AGraphThatCannotBeLayeredIsRefused) {
    const auto cell = [](const char* name, std::vector<int> next) {
        return ManualMapGraphCellNode{.name = name, .next = std::move(next)};
    };
    // The numbers in next are positions in the list of nodes. In a -> b -> a no node is free of
    // incoming links, so there is no start, while a -> b -> c -> b has a start but never ends.
    // With a -> b -> c, c lies in layer 2, so the direct link a -> c skips a layer. The last two
    // cells both fall into layer 0 with the default column 0.
    const std::pair<std::vector<ManualMapGraphCellNode>, const char*> cases[]{
        {{{.active = false}}, "没有启用的节点（active=true）。"},
        {{{.nodeIndex = 7}}, "节点 nodeIndex=7 越界（0..6）。"},
        {{cell("a", {1}), cell("b", {0})}, "图中没有起点（所有节点都有入边），可能存在环。"},
        {{cell("a", {1}), cell("b", {2}), cell("c", {1})}, "图中存在环，无法自动计算层级。"},
        {{cell("a", {1, 2}), cell("b", {2}), cell("c", {})},
         "检测到跨层连接：a(L0) -> c(L2)。请确保图是按层前进的 DAG。"},
        {{cell("a", {}), cell("b", {})}, "手动地图配置无效：layers[0] 列 0 重复"},
    };
    for (const auto& [nodes, fault] : cases) {
        const ManualMapGraph graph{.nodes = nodes};
        EXPECT_THAT([&] { graph.ToManualDefinition(); }, ThrowsMessage<std::logic_error>(StrEq(fault)));
    }
}

} // namespace
} // namespace Game::Scene::OverWorld
