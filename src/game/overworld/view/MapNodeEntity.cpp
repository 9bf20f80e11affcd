/*
 * Shows a map node as a token, keeps its look in step with the node's flags and turns a click into
 * a visit. Build creates the parts and then binds the node, whose OnValueChange from then on
 * drives colours, ring and lines. IsAble decides in every frame whether the collider is on, and
 * entering and clicking ask it again. A click changes the model first, which redraws the tokens
 * concerned through their signals, and then opens the room.
 */
#include "game/overworld/view/MapNodeEntity.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/effects/widgets/Theme.h"
#include "game/overworld/model/MapLayer.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/input/MyInput.h"
#include "game/services/sound/Audio3DManager.h"

namespace Game::Scene::OverWorld {
namespace {

constexpr float kTokenSize = 0.105f;
constexpr float kIconSize = 0.082f;
// Wider than the token, so a rim of (0.142 - 0.105) / 2 = 0.0185 shows around it.
constexpr float kRingSize = 0.142f;
constexpr float kTokenHeight = 0.006f;
constexpr float kLabelSize = 0.034f;
constexpr float kLineWidth = 0.006f;
// Tokens stay readable at the edge of the lamp's light.
constexpr float kLighting = 0.3f;

constexpr Color kVisited = Colors::kGray;
constexpr Color kSelectable = Color::Hex(0x95f8ff);
constexpr Color kPassed = Color::Hex(0xa4b9ad);
constexpr Color kHoverGlow{0.3f, 0.3f, 0.3f};
constexpr float kSpentIconAlpha = 0.5f;
constexpr float kLostLineAlpha = 0.3f;

constexpr float kDropHeight = 1;
constexpr float kHoverScale = 1.2f;
constexpr float kClickScale = 1.4f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kShakeSeconds = 0.3f;
constexpr Vec3 kShakeDegrees{0, 10, 10};
constexpr int kShakeVibrato = 15;

constexpr const char* kEmission = "_EmissionColor";
constexpr const char* kHighLightState = "OnHighLight";
constexpr const char* kRestState = "DoNothing";

Ref<SpriteRenderer> AddFace(const Ref<SceneObject>& parent, const char* name, Shared<Sprite> sprite, float size) {
    const auto face = parent->CreateChild(name)->Add<SpriteRenderer>(std::move(sprite), Vec2(size));
    face->material.lighting = kLighting;
    return face;
}

// Never ends by itself: it swings between the current scale and the given one until it is killed.
// The seconds are for one way, so 0.7 makes a full beat of 1.4.
Tween Pulse(const Ref<SceneObject>& object, float scale, float seconds) {
    return TweenScale(object, scale, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetAmbient();
}

} // namespace

Ref<MapNodeEntity> MapNodeEntity::Build(const Ref<SceneObject>& parent, const Ref<MapNode>& node) {
    const auto object = parent->CreateChild(node->Name());
    object->layer = Layer::MapNode;
    const auto entity = object->Add<MapNodeEntity>();
    entity->collider_ = object->Add<Collider>(Vec3(kRingSize, kTokenHeight, kRingSize));
    // Off until the first Update has asked IsAble.
    entity->collider_->SetEnabled(false);
    // Must come before SetMapNode, which calls UpdateView at once and so needs the body, ring,
    // icon and animator.
    entity->BuildToken();
    entity->SetMapNode(node);
    return entity;
}

void MapNodeEntity::BuildToken() {
    token_ = Object()->CreateChild("Token");
    // Only the token is hidden; the entity's own object stays active at the node's place, and
    // Entrance brings the token out.
    token_->SetActive(false);
    token_->SetLocalRotation(Euler(90, 0, 0));
    token_->Add<BlobShadow>(Vec2(kTokenSize), BlobShadow::Shape::Round);

    _view = token_->CreateChild("View");
    _view->Add<SortingGroup>(kSortingOrder);
    ring_ = AddFace(_view, "Ring", Sprite::Load("Image/Map/NodeRing"), kRingSize);
    ring_->color = Palette::kBlood;
    body_ = AddFace(_view, "Body", Sprite::Load("Image/Map/Node"), kTokenSize);
    iconRenderer = AddFace(_view, "Icon", nullptr, kIconSize);
    const TextStyle style{.size = kLabelSize, .outlineWidth = 0.1f, .outlineColor = Palette::kPaper};
    // Half the ring plus half the label, (0.142 + 0.034) / 2 = 0.088, puts the label's upper edge
    // at the ring's lower edge.
    testText = _view->CreateChild("Label", -kUp * (kRingSize + kLabelSize) / 2.f)
                   ->Add<WorldText>("", Vec2(0), style, Palette::kInk);
    testText->material.lighting = kLighting;

    const auto icon = iconRenderer->Object();
    _animator = Object()->Add<Animator>();
    _animator->AddState(kRestState, [icon] { return TweenScale(icon, 1, kGrowSeconds); });
    _animator->AddState(kHighLightState, [icon] {
        // A highlight may start while the icon is still shrinking back, so the pulse is made to
        // begin at 1.
        icon->SetLocalScale(1);
        return Pulse(icon, 1.55f, 0.45f);
    });
}

void MapNodeEntity::SetMapNode(const Ref<MapNode>& node) {
    model = node;
    model->OnValueChange.Add({this, &MapNodeEntity::UpdateView});
    UpdateView();
}

void MapNodeEntity::SetIcon(Shared<Sprite> icon) const { iconRenderer->sprite = std::move(icon); }

void MapNodeEntity::SetName(std::string name) const { testText->SetText(std::move(name)); }

void MapNodeEntity::UpdateView() {
    // The order matters: a visited node stays selectable, so testing IsSelectable first would
    // paint it as open.
    body_->material.color = model->IsVisited      ? kVisited
                            : model->IsSelectable ? kSelectable
                            : model->IsPassed     ? kPassed
                                                  : Colors::kWhite;
    const bool spent = model->IsVisited || model->IsPassed;
    iconRenderer->color.a = spent ? kSpentIconAlpha : 1;
    if (spent) CancleHighLight();

    ring_->SetEnabled(model->IsOpen());
    // This runs at every change of the node. Without the kill and the reset, pulses would pile up
    // on the ring, or a stopped one would leave it at an odd size.
    Tween::KillAll(ring_->Object());
    ring_->Object()->SetLocalScale(1);
    if (model->IsOpen()) Pulse(ring_->Object(), 1.12f, 0.7f);
    UpdateLines();
}

Routine MapNodeEntity::Entrance(float delay) {
    // The jitter of up to 0.1 seconds keeps tokens with equal delays from falling in unison. It
    // comes from LookRandom(), not from the Random() that shuffles the room types.
    co_await Seconds(delay + LookRandom().Range(0.f, 0.1f));
    token_->SetActive(true);
    token_->SetLocalPosition(kUp * kDropHeight);
    TweenLocalMove(token_, kUp * kTokenHeight, LookRandom().Range(0.8f, 1.f)).SetEase(Ease::OutBounce);
}

void MapNodeEntity::Connect(const Ref<MapNodeEntity>& target, Color color) {
    // A std::list does not move its elements, so this reference and the indicators already made
    // stay valid as more lines are added.
    Indicator& line = indicatorList.emplace_back(kLineWidth, target->model, color).indicator;
    line.SetArrowHead(false);
    line.FixSourcePoint(Object());
    line.FixTargetPoint(target->Object());
    line.Update();
    // The line depends on both ends. This node's own signal would not tell that the target was
    // opened, taken or passed over.
    target->model->OnValueChange.Add({this, &MapNodeEntity::UpdateLines});
    UpdateLines();
}

// The way taken and the ways on are red, the ways given up fade, and only the ways on are in motion.
void MapNodeEntity::UpdateLines() {
    for (auto& [indicator, to, color] : indicatorList) {
        // Say A leads to B and C. Visiting A turns both lines red and sets them scrolling. Taking
        // B then leaves A to B red but still, while A to C fades because C is passed. Lines that
        // leave C fade as well.
        const bool lost = model->IsPassed || to->IsPassed;
        const bool walked = model->IsVisited && !lost;
        indicator.SetColor(walked ? Palette::kBlood : lost ? color.WithAlpha(kLostLineAlpha) : color);
        indicator.SetScrolling(walked && to->IsOpen());
    }
}

bool MapNodeEntity::IsAble() const {
    if (!model->IsOpen() || !MyInput::IsMatched("")) return false;
    // A node used up while its room cannot be opened would be lost.
    const auto switcher = SceneSwitcher::Instance();
    // Without a switcher only a pending load counts as an obstacle.
    return !(switcher && switcher->IsSwitching()) && !GameSceneManager::IsLoadPending();
}

// Polled, because a scene switch or a change of input raises no signal on the node.
void MapNodeEntity::Update() { collider_->SetEnabled(IsAble()); }

void MapNodeEntity::OnPointerEnter() {
    if (!IsAble()) return;
    // Stops a shrink left over from the last exit, which would pull against the growth.
    Tween::KillAll(_view);
    TweenScale(_view, kHoverScale, kGrowSeconds);
    TweenColor(body_->material, kEmission, kHoverGlow, kGrowSeconds);
}

void MapNodeEntity::OnPointerExit() {
    // A clicked token finishes its own animation.
    if (model->IsVisited) return;
    // IsAble is not asked here: a token that grew under the pointer must return to 1 even if a
    // scene switch has begun since.
    TweenScale(_view, 1, kShrinkSeconds);
    TweenColor(body_->material, kEmission, Colors::kBlack, kGrowSeconds);
}

void MapNodeEntity::OnPointerClick() {
    if (!IsAble()) return;
    // Goes through the layer and not straight to the node, so that the siblings are closed too.
    // From here on IsOpen is false, which makes IsAble refuse another click.
    model->Layer->Visit(model);
    // The joined tweens run beside the shake: 0.3 seconds of shaking, with growth to 1.4 in the
    // first 0.2, then 0.4 of shrinking, 0.7 in all.
    Tween::Sequence(_view)
        .Append(ShakeRotation(_view, kShakeSeconds, kShakeDegrees, kShakeVibrato))
        .Join(TweenScale(_view, kClickScale, kGrowSeconds))
        .Join(TweenColor(body_->material, kEmission, Colors::kBlack, kGrowSeconds))
        .Append(TweenScale(_view, 1, kShrinkSeconds));
    if (const auto sounds = Audio3DManager::Instance()) sounds->PlayAtPosition("pop1", Object()->Position());
    // In the same step as the visit, so that no second click can come between them.
    model->OnClick();
}

void MapNodeEntity::HighLight(Color color) const {
    // Tints the material, whereas UpdateView fades the renderer's own colour, so neither
    // overwrites the other.
    iconRenderer->material.color = color;
    _animator->Play(kHighLightState);
}

void MapNodeEntity::CancleHighLight() const {
    iconRenderer->material.color = Colors::kWhite;
    // The rest state brings the icon back to scale 1 from wherever the pulse left it.
    _animator->Play(kRestState);
}

} // namespace Game::Scene::OverWorld
