#include "game/overworld/SceneOverWorld.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/effects/scenery/VirtualDirectLight.h"
#include "game/effects/widgets/Theme.h"
#include "game/overworld/MapManager.h"
#include "game/overworld/view/CameraController.h"
#include "game/overworld/view/MapNodeIconTipSUI.h"
#include "game/overworld/view/MapRenderer.h"
#include "game/run/Props.h"
#include "game/run/RogueManager.h"
#include "game/run/relic_bar/ItemRenderer.h"
#include "game/services/settings/UserSetting.h"
#include "game/services/sound/MusicManager.h"

namespace Game::Scene::OverWorld {
namespace {

constexpr const char* kMusic = "Music/Map";
constexpr int kShownPriority = 100;
constexpr float kNodesStaySeconds = 0.3f;
constexpr float kSheetStaysSeconds = 0.2f;

constexpr Vec3 kEye{0, 2.3f, -0.95f};
constexpr Vec3 kGaze{0, 0, -0.035f};
constexpr float kFieldOfView = 32;
constexpr float kCameraReach = 0.47f;
constexpr Vec3 kLampPlace{0, 1, 0};

// The clear part of the chapters' sheets.
constexpr Vec3 kStartPlace{-1.44f, 0.002f, 0};
constexpr Vec2 kMapArea{2.72f, 0.7f};
// Beyond the nodes' centres: half the boss's ring.
constexpr float kNodeReach = 0.1f;
// Slices across the sheet's depth, each boxed on its own, so that the boxes follow the slant of its near end.
constexpr int kSheetSlices = 32;

// The chapter's sheet, which the relic bar leaves in view: its name, its nodes and its paths.
class SheetKeptInView final : public Component, public KeptInView {
public:
    explicit SheetKeptInView(Ref<SceneObject> ground) : ground_(std::move(ground)) {}

    std::vector<Rect> CanvasBoxes() const override {
        std::vector<Rect> boxes;
        const auto sheet = ground_ ? ground_->GetInChildren<SpriteRenderer>() : nullptr;
        if (!sheet || !sheet->Object()->IsActiveInHierarchy()) return boxes;
        const Vec2 half = sheet->DrawnSize() / 2.f;
        const SceneObject& object = *sheet->Object();
        const CanvasProjection toCanvas = Canvas::WorldProjection();
        // Both ends of every edge between two slices, each slice sharing its edges with its neighbours. A slice with a
        // corner that the camera does not see in front of it keeps nothing clear.
        std::array<std::array<std::optional<Vec2>, 2>, kSheetSlices + 1> edges;
        for (int edge = 0; edge <= kSheetSlices; ++edge) {
            const float y = half.y * (2.f * static_cast<float>(edge) / kSheetSlices - 1);
            edges[edge] = {toCanvas.Seen(object.TransformPoint({-half.x, y, 0})),
                           toCanvas.Seen(object.TransformPoint({half.x, y, 0}))};
        }
        boxes.reserve(kSheetSlices);
        for (int slice = 0; slice < kSheetSlices; ++slice) {
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            bool seen = true;
            for (const int edge : {slice, slice + 1}) {
                for (const auto& point : edges[edge]) {
                    seen = seen && point;
                    if (!point) continue;
                    low = glm::min(low, *point);
                    high = glm::max(high, *point);
                }
            }
            if (seen) boxes.push_back(Rect::FromCorners(low, high));
        }
        return boxes;
    }

private:
    Ref<SceneObject> ground_;
};

Ref<MapRenderer> BuildMapView(const Ref<SceneObject>& room) {
    using enum MapNodeType;
    const auto view = room->CreateChild("Map", kStartPlace)->Add<MapRenderer>();
    view->area = kMapArea;
    view->XGap = 0.17f;
    view->YGap = 0.175f;
    view->RandomOffsetStrengthY = 0.018f;
    view->LineColor = Palette::kDesk.WithAlpha(0.85f);
    view->IconHighLightColor = Color::Hex(0xffe9a0);
    view->nodeRenderSettingDic = {
        {Start, {.NodeName = "起点", .icon = "Image/Map/Start", .ShouldShowName = true}},
        {Fight, {"战斗", "Image/Map/Fight", "战斗\n获胜后得到金币和新的卡牌。"}},
        {HardFight, {"精英", "Image/Map/HardFight", "精英\n更凶险的战斗，获胜后还能得到遗物。"}},
        {Event, {"事件", "Image/Map/Event", "事件\n说不准会遇见什么。"}},
        {Store, {"商店", "Image/Map/Store", "商店\n用金币购买卡牌和遗物，或删除卡牌。"}},
        {Fire, {"篝火", "Image/Map/Fire", "篝火\n升级、删除卡牌或回复理智。"}},
        {Lake, {"湖泊", "Image/Map/Lake", "湖泊\n为一张卡牌添上印记。"}},
        {Chest, {"宝箱", "Image/Map/Chest", "宝箱\n里面藏着遗物。"}},
        {Boss, {"首领", "Image/Map/Boss", "首领\n守在这张地图的尽头。", true, 1.35f}},
    };
    return view;
}

} // namespace

void SceneOverWorld::Build(const Ref<SceneObject>& root) {
    using enum MapNodeType;
    const auto room = root->Add<SceneOverWorld>();
    room->ground = root->CreateChild("Ground");
    root->Add<SheetKeptInView>(room->ground);
    room->mapRenderer = BuildMapView(root);
    room->BuildCamera();
    room->mapNodeIconTipSUI = MapNodeIconTipSUI::Build(root, room->mapRenderer, room->cameraController,
                                                       {Fight, HardFight, Event, Store, Fire, Lake, Chest, Boss});
    // At the sheet's far end, where no scrolling brings them under the top bar. The desk at its near end is the relic
    // bar's.
    Props::Cutout(root, "Candles", {1.66f, 0, 0.3f}, 0.19f);
}

void SceneOverWorld::BuildCamera() {
    const auto rig = Object()->CreateChild("CameraRig");
    cameraController = rig->Add<CameraController>();
    cameraController->reach = kCameraReach;
    // The screen's top edge, the farthest from the eye, is where a wider window sees most beyond the table.
    const float halfView = glm::radians(kFieldOfView / 2);
    const float pitch = std::atan2(kEye.y, kGaze.z - kEye.z);
    cameraController->spread = kEye.y * std::sin(halfView) / std::sin(pitch - halfView);
    // The view is narrowest along the nearest row of nodes, at its depth from the eye.
    const Vec3 nearestRow{0, 0, kStartPlace.z - kMapArea.y / 2};
    const float depth = glm::dot(nearestRow - kEye, glm::normalize(kGaze - kEye));
    const float halfMap = std::max(-kStartPlace.x, kStartPlace.x + kMapArea.x) + kNodeReach;
    cameraController->wholeMapAspect = halfMap / (depth * std::tan(halfView));
    const auto eye = rig->CreateChild("Camera", kEye);
    eye->LookAt(kGaze);
    vCamera = eye->Add<VirtualCamera>(0);
    vCamera->fieldOfView = kFieldOfView;
    // The sheet is longer than the table's lamp reaches.
    const auto lamp = rig->CreateChild("Lamp", kLampPlace)->Add<Light>();
    lamp->range = 2.4f;
    lamp->intensity = 0.35f;
    VirtualLight::VirtualDirectLight::Place(Object(), 0);
}

Routine SceneOverWorld::OnBeginEnter() {
    if (const auto& map = MapManager::Instance()->GetMap()) map->ReopenBoss();
    if (const auto run = RogueManager::Instance()) run->SaveCurrent(SceneType::OverWorld);
    if (const auto music = MusicManager::Instance()) music->PlayMusic(kMusic, true);
    InitGround();
    AnimateGround("OnEnter");
    co_return;
}

void SceneOverWorld::InitGround() {
    ground->DestroyChildren();
    const auto run = RogueManager::Instance();
    if (!run) return Log::Error("Not Found RogueManager");
    if (!run->currentMapConfig) return Log::Error("Not Found map config");
    const ObjectTemplate* sheet = run->currentMapConfig->OverWorldViewTemplate();
    if (!sheet) return Log::Error("Not Found OverWorldViewPrefab");
    groundAnimator = sheet->Instantiate(ground)->Get<Animator>();
    if (!groundAnimator) Log::Error("view prefab dont have a animator");
}

void SceneOverWorld::AnimateGround(const std::string& state) const {
    if (UserSetting::ShouldUseSwitchAnimation && groundAnimator) groundAnimator->Play(state);
}

void SceneOverWorld::OnEnter() {
    ChildObjectEnterAnimation();
    const auto maps = MapManager::Instance();
    maps->SetMapRenderer(mapRenderer);
    maps->StartGenerateNode();
    cameraController->SetPosX(mapRenderer->GetCameraPosX());
    vCamera->SetPriority(kShownPriority);
    mapNodeIconTipSUI->Show();
}

Routine SceneOverWorld::OnBeginExit() {
    vCamera->SetPriority(0);
    mapNodeIconTipSUI->Hide();
    co_await Seconds(kNodesStaySeconds);
    MapManager::Instance()->RemoveNodes();
    co_await Seconds(kSheetStaysSeconds);
    ChildObjectExitAnimation();
    AnimateGround("OnExit");
    co_await NextFrame();
}

REGISTER_ROOM(SceneType::OverWorld, SceneOverWorld::Build);

} // namespace Game::Scene::OverWorld
