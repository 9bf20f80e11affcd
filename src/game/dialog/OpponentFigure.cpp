#include "game/dialog/OpponentFigure.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kHeight = 0.56f;
constexpr float kLeanDegrees = 24;
// It sits at the edge of the lamplight, where the full shade would hide its face.
constexpr float kLighting = 0.35f;
constexpr float kFigureEntranceSeconds = 0.8f;
// How tall it is when it has all but faded.
constexpr float kSunkenScale = 0.55f;
// Of the picture's height, from its top: the face with the hat or crown above it and the beak or jaw below.
constexpr float kHeadShare = 0.6f;

// In radians a second; the two never fall into step.
constexpr float kBreathRate = 1.7f;
constexpr float kSwayRate = 0.63f;
constexpr float kBreathDepth = 0.014f;
constexpr float kSwayDegrees = 1.3f;
constexpr float kNodDepth = 0.012f;
constexpr float kNodSeconds = 0.15f;

} // namespace

Ref<OpponentFigure> OpponentFigure::Build(const Ref<SceneObject>& parent, Shared<Sprite> picture) {
    const auto root = parent->CreateChild("Figure");
    root->SetActive(false);
    const auto figure = root->Add<OpponentFigure>();
    figure->body_ = root->CreateChild("Body");
    figure->face_ = figure->body_->CreateChild("Face", kUp * (kHeight / 2))
                        ->Add<SpriteRenderer>(std::move(picture), Vec2(0, kHeight));
    figure->face_->material.lighting = kLighting;

    const auto towards = [figure](float presence) {
        return Tween::To(
            figure, "presence", [figure] { return figure->presence_; },
            [figure](float value) { figure->presence_ = value; }, presence, kFigureEntranceSeconds);
    };
    figure->animator_ = root->Add<Animator>();
    figure->animator_->AddState("Appear", [towards] { return towards(1).SetEase(Ease::OutBack); });
    figure->animator_->AddState("Hide", [towards] { return towards(0).SetEase(Ease::InQuad); });
    return figure;
}

void OpponentFigure::SetPicture(Shared<Sprite> picture) { face_->sprite = std::move(picture); }

const Shared<Sprite>& OpponentFigure::Picture() const { return face_->sprite; }

void OpponentFigure::PlayAppear() {
    Object()->SetActive(true);
    animator_->Play("Appear");
    Pose();
}

void OpponentFigure::PlayHide() { animator_->Play("Hide"); }

std::optional<Rect> OpponentFigure::HeadOnCanvas() const {
    const auto camera = Camera::Main();
    if (!camera || !Object()->IsActiveInHierarchy() || !face_->sprite) return std::nullopt;
    const Vec2 drawn = face_->DrawnSize();
    const Rect picture = Rect::FromCorners(-drawn * face_->sprite->pivot, drawn * (1.f - face_->sprite->pivot));
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float x : {picture.x, picture.Max().x}) {
        for (const float y : {picture.Max().y - kHeadShare * picture.height, picture.Max().y}) {
            const Vec3 seen = camera->WorldToScreenAtRest(face_->Object()->TransformPoint({x, y, 0}));
            if (seen.z <= 0) return std::nullopt;
            const Vec2 point = Canvas::ScreenToCanvas(Vec2(seen));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    low = glm::max(low, Vec2(0));
    high = glm::min(high, Canvas::Size());
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect::FromCorners(low, high);
}

void OpponentFigure::Update() {
    age_ += Time::RealDelta();
    nod_ = std::max(0.f, nod_ - Time::RealDelta() / kNodSeconds);
    Pose();
    // Breathing and swaying are standing motion; a nod is drawn whole. Its rise and fall come with a tween.
    ambient = nod_ == 0;
}

void OpponentFigure::Pose() {
    const float breath = kBreathDepth * std::sin(age_ * kBreathRate) - kNodDepth * nod_;
    body_->SetLocalScale({1 - breath / 2, LerpUnclamped(kSunkenScale, 1.f, presence_) + breath, 1});
    body_->SetLocalRotation(Euler(kLeanDegrees, 0, kSwayDegrees * std::sin(age_ * kSwayRate)));
    const float light = std::clamp(presence_, 0.f, 1.f);
    face_->color = {light, light, light, std::min(1.f, 2 * light)};
}
