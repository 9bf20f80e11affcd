/*
 * Builds a token for each node of a map, then the marker, then the lines between tokens a few at a
 * time. mapNodeDic ties the nodes to their tokens; the lines, the marker and the highlighting all
 * look nodes up in it, so it has to be filled before any of them start. After that, a change in a
 * node may send the marker on, until RemoveAllNodes takes everything down.
 */
#include "game/overworld/view/MapRenderer.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/overworld/model/Map.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Scene::OverWorld {
namespace {

constexpr float kDropStagger = 0.05f;
constexpr float kFirstLineDelay = 0.1f;
constexpr float kLineStagger = 0.01f;

constexpr float kMarkerSize = 0.115f;
constexpr Vec3 kMarkerOffset{0, 0.03f, 0.028f};
constexpr float kMarkerDelay = 0.9f;
constexpr float kMarkerSeconds = 0.3f;
constexpr float kMarkerHop = 0.1f;
constexpr float kFootstepVolume = 0.7f;

} // namespace

void MapRenderer::GenerateNodeEntitys(const Shared<Map>& map) {
    map_ = map;
    for (const auto& layer : map->GetLayerList()) {
        for (int place = 0; place < Count(layer->nodes); ++place) {
            const Ref<MapNode> node = layer->nodes[place];
            // The leading :: is needed because plain Scene would name the enclosing namespace
            // Game::Scene here.
            const auto entity = ::Scene::Build([&] { return GenerateMapNodeEntity(node); });
            // The tokens land in a diagonal wave: place 2 of layer 3 waits 5 * 0.05 = 0.25
            // seconds.
            entity->Drop(kDropStagger * static_cast<float>(node->LayerIndex + place));
            if (node->IsSelectable) MaxCameraX = std::max(MaxCameraX, entity->Object()->Position().x);
            node->OnValueChange.Add({this, &MapRenderer::MoveMarker});
            mapNodeDic[node] = entity;
        }
    }
    BuildMarker();
    StartRoutine(DrawLines());
}

Ref<MapNodeEntity> MapRenderer::GenerateMapNodeEntity(const Ref<MapNode>& node) {
    const auto entity = MapNodeEntity::Build(Object(), node);
    const MapNodeRenderConfig look = nodeRenderSettingDic.GetOr(node->nodeType);
    if (!look.icon.empty()) entity->SetIcon(Sprite::Load(look.icon));
    if (look.ShouldShowName) entity->SetName(look.NodeName);

    const Vec2 steps(map_->MaxLayerCount + 1, map_->MaxNodeCountPerLayer - 1);
    // Each axis is 1 while the map fits and shrinks once it does not: a width of 1 for 15 steps of
    // 0.1 gives 1 / 1.5, about 0.67.
    const Vec2 squeeze = area / glm::max(area, Vec2(XGap, YGap) * steps);
    const float dx = LookRandom().Range(-RandomOffsetStrengthX, RandomOffsetStrengthX);
    const float dz = LookRandom().Range(-RandomOffsetStrengthY, RandomOffsetStrengthY);
    // Columns are centred on z = 0: with five nodes at most, indices 0 to 4 become -2 to 2.
    const Vec2 cell(node->LayerIndex, static_cast<float>(node->NodeIndex) - steps.y / 2);
    const Vec2 place = (Vec2(XGap, YGap) * cell + Vec2(dx, dz)) * squeeze;
    entity->Object()->SetLocalPosition({place.x, 0, place.y});
    // The smaller squeeze serves all axes, so a token shrinks without being distorted.
    entity->Object()->SetLocalScale(look.scale * std::min(squeeze.x, squeeze.y));
    return entity;
}

Routine MapRenderer::DrawLines() {
    co_await Seconds(kFirstLineDelay);
    for (const auto& node : map_->Nodes()) {
        for (const auto& next : node->nextNodes) {
            mapNodeDic[node]->Connect(mapNodeDic[next], LineColor);
            co_await Seconds(kLineStagger);
        }
    }
}

void MapRenderer::BuildMarker() {
    markerGoal_ = MarkerPosition();
    marker_ = Object()->CreateChild("Marker", markerGoal_);
    const auto lantern = marker_->Add<SpriteRenderer>(Sprite::Load("Image/Map/Player"), Vec2(kMarkerSize),
                                                      MapNodeEntity::kSortingOrder + 1);
    lantern->billboard = true;
    lantern->material.lighting = 0;
    marker_->SetLocalScale(0);
    TweenScale(marker_, 1, kMarkerSeconds).SetEase(Ease::OutBack).SetDelay(kMarkerDelay);
}

Vec3 MapRenderer::MarkerPosition() const {
    return mapNodeDic.GetOr(map_->CurrentNode())->Object()->LocalPosition() + kMarkerOffset;
}

void MapRenderer::MoveMarker() {
    // Compared with the last goal, not with the marker's own position, which is still changing
    // while a hop runs.
    if (!marker_ || MarkerPosition() == markerGoal_) return;
    markerGoal_ = MarkerPosition();
    // The goal is local to this object, so it is turned into a world position for the jump.
    TweenJump(marker_, Object()->TransformPoint(markerGoal_), kMarkerHop, 1, kMarkerSeconds);
    PlaySoundAt("footstep", marker_->Position(), kFootstepVolume);
}

void MapRenderer::RemoveAllNodes() {
    // DrawLines may still be waiting between two lines, and must not wake to look up tokens that
    // are gone.
    StopAllRoutines();
    Object()->DestroyChildren();
    mapNodeDic.clear();
    marker_ = nullptr;
}

void MapRenderer::HighLightMapNode(MapNodeType type) const {
    for (const auto& [node, entity] : mapNodeDic) {
        if (node->nodeType == type && !node->IsVisited && !node->IsPassed) {
            entity->HighLight(IconHighLightColor);
        } else {
            // Clearing the rest lets a call for another type replace the earlier highlight.
            entity->CancleHighLight();
        }
    }
}

} // namespace Game::Scene::OverWorld
