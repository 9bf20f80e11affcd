/*
 * Builds the tweens behind the four animator states of a table card. AddStates registers one
 * factory per state, each working on the shared CardViewParts: idle and float move and turn the
 * body, while death and break also tint, fade and finally deactivate it. Both endings run through
 * Vanish, and Vanish through Tint. Idle restores place and rotation, but not the scale, tint or
 * active flag that an ending leaves behind.
 */
#include "game/cards/view/CardAnimations.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/view/CardEffects.h"
#include "game/cards/view/CardViewParts.h"
#include "game/services/sound/Audio3DManager.h"

namespace CardAnimations {
namespace {

constexpr float kSettleTime = 0.15f;
constexpr float kSwellTime = 3.2f;
constexpr Color kCharred{0.16f, 0.11f, 0.09f};
constexpr float kAshVolume = 0.6f;

Tween Settle(const Ref<SceneObject>& body) {
    return Tween::Sequence(body)
        .Append(TweenLocalMove(body, Vec3(0), kSettleTime))
        .Join(TweenLocalRotate(body, kNoRotation, kSettleTime));
}

// The pose at phase 0 equals the one at 2 * kPi, so the endless linear loop has no seam. The
// height swings between 0.003 and 0.007 and so stays above the resting place.
Tween Bob(const Ref<SceneObject>& body) {
    const auto ride = [body](float phase) {
        body->SetLocalPosition(kUp * (0.005f + 0.002f * std::sin(phase)));
        body->SetLocalRotation(Euler(1.2f * std::sin(phase), 1.5f * std::cos(phase), 1.4f * std::cos(2 * phase)));
    };
    return Tween::Value(body, 0.f, 2 * kPi, kSwellTime, ride)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetAmbient();
}

// Takes every part of the card from one tint to another.
Tween Tint(const Ref<SceneObject>& body, Color from, Color to, float duration) {
    // The renderers are collected once, when the tween is built: one added later keeps its colour,
    // and one destroyed meanwhile is skipped.
    return Tween::Value(body, from, to, duration, [renderers = body->GetAllInChildren<Renderer>()](Color tint) {
        for (const auto& renderer : renderers) {
            if (renderer) renderer->material.color = tint;
        }
    });
}

// The starting tint must be the one the card already has, or the fade begins with a jump: Crumble
// passes kCharred, Burst white.
Tween Vanish(const CardViewParts& parts, Color from, float duration) {
    return Tint(parts.body, from, from.WithAlpha(0), duration)
        .OnStart([edge = parts.edge, shadow = parts.shadow] {
            edge->SetEnabled(false);
            shadow->SetEnabled(false);
        })
        .OnComplete([body = parts.body] { body->SetActive(false); });
}

Tween Crumble(const CardViewParts& parts) {
    const auto& body = parts.body;
    return Tween::Sequence(body)
        .Append(TweenLocalMove(body, kUp * 0.014f, 0.3f))
        .Join(TweenLocalRotate(body, Euler(-4, 9, 5), 0.3f))
        .Join(Tint(body, Colors::kWhite, kCharred, 0.35f).SetEase(Ease::InQuad))
        .AppendCallback([body] {
            SpawnAshes(body->Position());
            // In turn: a random take would draw from the generator that the seed steers, and change the run.
            if (const auto audio = Audio3DManager::Instance())
                audio->PlayOrderedAtPosition("crumble", body->Position(), kAshVolume);
        })
        .Append(Vanish(parts, kCharred, 0.35f))
        .Join(TweenScale(body, 0.8f, 0.35f));
}

Tween Burst(const CardViewParts& parts) {
    const auto& body = parts.body;
    return Tween::Sequence(body)
        .Append(TweenScale(body, 1.12f, 0.1f))
        .AppendCallback([body] { SpawnShreds(body->Position()); })
        .Append(Vanish(parts, Colors::kWhite, 0.12f));
}

} // namespace

// The view, which owns the parts, lives as long as the animator beside it.
void AddStates(const CardViewParts& parts) {
    parts.animator->AddState(kIdle, [&parts] { return Settle(parts.body); });
    parts.animator->AddState(kFloat, [&parts] { return Bob(parts.body); });
    parts.animator->AddState(kDeath, [&parts] { return Crumble(parts); });
    parts.animator->AddState(kBreak, [&parts] { return Burst(parts); });
}

} // namespace CardAnimations
