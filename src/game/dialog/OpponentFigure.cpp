#include "game/dialog/OpponentFigure.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"

namespace {

constexpr float kHeight = 0.56f;
constexpr float kLeanDegrees = 24;
// It sits at the edge of the lamplight, where the full shade would hide its face.
constexpr float kLighting = 0.35f;
constexpr float kEntranceSeconds = 0.8f;
// How tall it is when it has all but faded.
constexpr float kSunkenScale = 0.55f;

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
            [figure](float value) { figure->presence_ = value; }, presence, kEntranceSeconds);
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

void OpponentFigure::Update() {
    age_ += Time::RealDelta();
    nod_ = std::max(0.f, nod_ - Time::RealDelta() / kNodSeconds);
    Pose();
}

void OpponentFigure::Pose() {
    const float breath = kBreathDepth * std::sin(age_ * kBreathRate) - kNodDepth * nod_;
    body_->SetLocalScale({1 - breath / 2, LerpUnclamped(kSunkenScale, 1.f, presence_) + breath, 1});
    body_->SetLocalRotation(Euler(kLeanDegrees, 0, kSwayDegrees * std::sin(age_ * kSwayRate)));
    const float light = std::clamp(presence_, 0.f, 1.f);
    face_->color = {light, light, light, std::min(1.f, 2 * light)};
}
