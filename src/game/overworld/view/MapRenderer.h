#pragma once
// Lays a map out on the table for one visit of the overworld: layers along x, columns along z. Its object owns the
// nodes' tokens and the lantern that marks the player's place, and it keeps the map alive while they are shown.

#include <limits>

#include "engine/core/OrderedMap.h"
#include "game/overworld/IMapRenderer.h"
#include "game/overworld/view/MapNodeEntity.h"
#include "game/overworld/view/MapNodeInteractor.h"

namespace Game::Scene::OverWorld {

struct MapNodeRenderConfig {
    std::string NodeName;
    // An asset name.
    std::string icon;
    // What the legend says of it.
    std::string help;
    bool ShouldShowName = false;
    float scale = 1;
};

class MapRenderer final : public Component, public IMapRenderer {
public:
    void GenerateNodeEntitys(const Shared<Map>& map) override;
    void RemoveAllNodes() override;
    // Picks out the nodes of that type that still lie ahead, and no others.
    void HighLightMapNode(MapNodeType type) const;
    // The x of the furthest selectable node.
    float GetCameraPosX() const { return MaxCameraX; }

    void Update() override { _interactor.Update(); }

    // Its object's position is the start's. A map that would outgrow `area` is drawn closer together.
    Vec2 area{1};
    float XGap = 0.1f;
    float YGap = 0.1f;
    float RandomOffsetStrengthX = 0.01f;
    float RandomOffsetStrengthY = 0.01f;
    OrderedMap<MapNodeType, MapNodeRenderConfig> nodeRenderSettingDic;
    Color IconHighLightColor;
    Color LineColor;

private:
    Ref<MapNodeEntity> GenerateMapNodeEntity(const Ref<MapNode>& node);
    Routine DrawLines();
    void BuildMarker();
    // Walks the marker to the current node, with a step that is heard; a node that changes but leaves the current
    // node where it was moves nothing.
    void MoveMarker();
    Vec3 MarkerPosition() const;

    Shared<Map> map_;
    OrderedMap<Ref<MapNode>, Ref<MapNodeEntity>> mapNodeDic;
    MapNodeInteractor _interactor;
    Ref<SceneObject> marker_;
    Vec3 markerGoal_{0};
    float MaxCameraX = std::numeric_limits<float>::lowest();
};

} // namespace Game::Scene::OverWorld
