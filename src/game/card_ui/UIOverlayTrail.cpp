/*
 * Draws a fading ribbon behind a moving object. LateUpdate samples the target into points_, oldest
 * first, and drops the points that have outlived kLifetime; Paint joins each pair of neighbours
 * with a quad. Once the target is gone no points are added, so the ribbon runs out and the trail
 * destroys its own object.
 */
#include "game/card_ui/UIOverlayTrail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

namespace {
constexpr float kWidth = 12;
constexpr float kLifetime = 0.22f;
constexpr float kSampleInterval = 0.02f;
constexpr Color kTint = Color::Hex(0xffe9b0, 0.65f);

// The floor matters because the constructor's value becomes a divisor in TakePoint.
float SizeMetric(const SceneObject& object) { return std::max(std::abs(object.WorldScale().x), 0.001f); }
} // namespace

Ref<UIOverlayTrail> UIOverlayTrail::Create(const Ref<SceneObject>& parent, const Ref<SceneObject>& target) {
    return RectTransform::Create("CardTrail", parent)->Object()->Add<UIOverlayTrail>(target);
}

UIOverlayTrail::UIOverlayTrail(const Ref<SceneObject>& target) : target_(target), widthScaleBase_(SizeMetric(*target)) {
    color = kTint;
    raycastTarget = false;
}

void UIOverlayTrail::LateUpdate() {
    sampleTimer_ += Time::RealDelta();
    if (target_ && sampleTimer_ >= kSampleInterval) TakePoint();
    while (!points_.empty() && Time::RealNow() - points_.front().Time > kLifetime) points_.pop_front();
    if (!target_ && points_.empty()) Object()->Destroy();
}

void UIOverlayTrail::TakePoint() {
    sampleTimer_ = 0;
    const auto group = target_->Get<CanvasGroup>();
    // The width follows the target's scale since creation: a card that starts at 0.72 and shrinks
    // to 0.18 leaves 12 * 0.25 = 3, and the width never falls below 1.
    points_.push_back({.Position = Object()->InverseTransformPoint(target_->Position()),
                       .Time = Time::RealNow(),
                       .Width = std::max(kWidth * SizeMetric(*target_) / widthScaleBase_, 1.f),
                       .Alpha = group ? Clamp01(group->alpha) : 1});
}

void UIOverlayTrail::Paint(DrawList& list, Color shade) {
    // Fades a point by its age, so one of 0.11 seconds is at half strength, while its width stays
    // as sampled.
    const auto edge = [&](const TrailPoint& point, Vec2 normal) {
        const float fade = 1 - Clamp01(static_cast<float>(Time::RealNow() - point.Time) / kLifetime);
        return DrawVertex{.position = Vec3(point.Position + normal * point.Width / 2.f, 0),
                          .color = shade * color.WithAlpha(color.a * fade * point.Alpha)};
    };
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const TrailPoint& from = points_[i - 1];
        const TrailPoint& to = points_[i];
        const Vec2 step = to.Position - from.Position;
        // Points that all but coincide give no usable direction for the normal.
        if (glm::dot(step, step) < 0.0001f) continue;
        const Vec2 normal = Normalized(Vec2(-step.y, step.x));
        // The corners go round the quad, up one end and down the other, so its outline does not
        // cross itself.
        list.Quad(nullptr, edge(from, -normal), edge(from, normal), edge(to, normal), edge(to, -normal));
    }
}

} // namespace Game::UI
