/*
 * Answers a hit on the opponent with a sound and a damage number, creating the scene object that
 * carries the numbers on the first hit; no health is lost and the kill callback is not called.
 */
#include "game/cards/OpponentCardDriver.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/CardUtils.h"
#include "game/effects/FloatTextUI.h"
#include "game/services/sound/SoundAt.h"

OpponentCardDriver::~OpponentCardDriver() { Destroy(transform_); }

void OpponentCardDriver::Hurt(int damage, CardCallback) {
    if (!transform_) {
        transform_ = SceneObject::Create("OpponentCardDriver");
        transform_->SetPosition(Position());
    }
    PlaySoundAt("hit", Position(), 0.7f);
    ShowFloatText(transform_, std::to_string(damage), CardUtils::GetHealthDamageFloatTextColor());
    Log::Info("OpponentCardDriver Hurt {}", damage);
}
