/*
 * Builds the map's legend, fades it in and out and passes the picked room type to the renderer.
 * The renderer's table supplies each entry's icon, name and help, so legend and tokens share one
 * source. Update keeps the hint in line with whether the camera can slide.
 */
#include "game/overworld/view/MapNodeIconTipSUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/effects/widgets/Kit.h"
#include "game/overworld/view/CameraController.h"
#include "game/overworld/view/MapRenderer.h"

namespace Game::Scene::OverWorld {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr Vec2 kEntrySize{70, 28};
constexpr float kIconSide = 22;
constexpr const char* kHint = "点击红圈中的地点前进";
constexpr const char* kDragHint = "点击红圈中的地点前进 · 左右拖动可查看整张地图";

} // namespace

Ref<MapNodeIconTipSUI> MapNodeIconTipSUI::Build(const Ref<SceneObject>& parent, const Ref<MapRenderer>& renderer,
                                                const Ref<CameraController>& camera,
                                                const std::vector<MapNodeType>& types) {
    const auto object = Canvas::Create("Legend", CanvasOrder::kRoom, parent)->Object();
    const auto legend = object->Add<MapNodeIconTipSUI>();
    legend->mapRenderer = renderer;
    legend->canvasGroup = object->Add<CanvasGroup>();
    legend->canvasGroup->alpha = 0;
    legend->cameraController = camera;

    legend->hint_ = Kit::Caption(object, kHint, At(Anchor::kBottom, {0, 34}, {500, 18}), FontSize::kSmall);
    // Needs hint_ and the camera to be set already. Called here so that the right hint stands from
    // the start.
    legend->Update();
    const auto row =
        Kit::Row(object, At(Anchor::kBottom, {0, 5}, {Canvas::kReferenceSize.x, kEntrySize.y}), {.spacing = 4});
    for (const MapNodeType type : types) legend->AddEntry(row->Object(), type);
    return legend;
}

void MapNodeIconTipSUI::AddEntry(const Ref<SceneObject>& row, MapNodeType type) {
    const MapNodeRenderConfig* look = mapRenderer->nodeRenderSettingDic.Find(type);
    // A type without a look is skipped, and the row simply has one entry fewer.
    if (!look) return;
    const auto entry = Kit::Panel(row, "Legend_" + EnumName(type), At(Vec2(0), kEntrySize), Kit::Skin::Plaque);
    Kit::Picture(entry, look->icon, At(Anchor::kLeft, {7, 0}, Vec2(kIconSide)));
    Kit::Label(entry, look->NodeName, Fill({kIconSide + 6, 0, 8, 0}), FontSize::kBody, Palette::kPaper);
    Kit::MakeButton(entry, {this, [this, type] { Toggle(type); }});
    entry->Object()->Add<UIInfo>(look->help);
}

void MapNodeIconTipSUI::Update() {
    // Asked every frame because Reach changes with the window's shape. Without a camera the hint
    // speaks of clicking only.
    const bool slides = cameraController && cameraController->Reach() > 0;
    // The text is set only when the answer changes, not in every frame.
    if (slides == hintTellsOfDragging_) return;
    hintTellsOfDragging_ = slides;
    hint_->SetText(slides ? kDragHint : kHint);
}

void MapNodeIconTipSUI::Toggle(MapNodeType type) {
    // UnInit stands for no highlight. Clicking Fight twice gives Fight and then UnInit; clicking
    // Store after Fight goes straight to Store.
    highlighted_ = highlighted_ == type ? MapNodeType::UnInit : type;
    mapRenderer->HighLightMapNode(highlighted_);
}

void MapNodeIconTipSUI::Show() const {
    // Starts from nothing even if a fade-out was still under way.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
    TweenFade(canvasGroup, 1, kFadeSeconds);
}

void MapNodeIconTipSUI::Hide() const {
    // Switched off before the fade, so that entries take no clicks during the half second in which
    // they are still visible.
    canvasGroup->interactable = false;
    TweenFade(canvasGroup, 0, kFadeSeconds);
}

} // namespace Game::Scene::OverWorld
