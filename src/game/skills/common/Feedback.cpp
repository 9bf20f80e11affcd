/*
 * Gives skills their shared card animations, camera shake and sounds, with strengths and times set
 * by the constants below.
 */
#include "game/skills/common/Feedback.h"

#include "engine/tween/TransformTweens.h"
#include "game/cards/Rules.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/card_effects/Bursts.h"

namespace Game::Cards::Skill {

namespace {

// The three phases of a glint add up to 0.05 + 0.2 + 0.2 = 0.45.
constexpr float kGlintIn = 0.05f;
constexpr float kGlintHold = 0.2f;
constexpr float kGlintOut = 0.2f;
constexpr float kWobbleDegrees = 10;
constexpr float kMoveVolume = 0.5f;
constexpr float kExplosionShake = 1;
constexpr float kFireVolume = 0.6f;

} // namespace

void ShakeAndFlash(const Ref<CardDriver>& driver, Color color) {
    Shake(driver);
    Flash(driver, color);
}

// Glint and PlayFireSound do nothing for a null driver; Wobble, PlayMoveSound and Explode
// dereference theirs, so their callers must pass one.
void Glint(const Ref<CardDriver>& driver, Color color) {
    if (driver) driver->CardView()->Flash(color, kGlintIn, kGlintHold, kGlintOut);
}

Tween Wobble(const Ref<CardDriver>& driver, float duration, int vibrato) {
    // The strength is a vector of 10 degrees about the up axis and 0 about the others.
    return ShakeRotation(driver->Object(), duration, kUp * kWobbleDegrees, vibrato);
}

void PlayMoveSound(const Ref<CardDriver>& driver) { PlaySoundAt("move", driver->Position(), kMoveVolume); }

void Explode(const Ref<CardDriver>& driver) {
    ShakeCamera(kExplosionShake);
    SpawnExplosion(driver->Position());
    PlaySoundAt("explosion", driver->Position());
}

void PlayFireSound(const Ref<CardDriver>& driver) {
    if (driver) PlaySoundAt("fire", driver->Position(), kFireVolume);
}

} // namespace Game::Cards::Skill
