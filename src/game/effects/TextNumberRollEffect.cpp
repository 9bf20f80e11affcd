/*
 * Counts a label from the number it shows to a new one. Both setters read the start from the
 * label's own text, so a new value given in mid-roll carries on from the number on screen. One
 * shared step then chooses between writing at once, settling and starting a roll, and a roll ends
 * by settling too.
 */
#include "game/effects/TextNumberRollEffect.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kChangePerDuration = 50;
constexpr Color kRising{0.2f, 1, 0.2f};
constexpr Color kFalling{1, 0.4f, 0.4f};
constexpr float kRollSwell = 1.2f;
constexpr float kSwellSeconds = 0.2f;
} // namespace

bool TextNumberRollEffect::EnsureInitialized() {
    // The scale is read just once, when the text is first found, as a later reading could catch
    // the label swollen.
    if (text_) return true;
    text_ = Object()->Get<Text>();
    originScale_ = Object()->LocalScale();
    return static_cast<bool>(text_);
}

void TextNumberRollEffect::SetValue(int newValue) {
    if (!EnsureInitialized()) return;
    maxValue_.reset();
    // Text that is not a number makes start and end equal, so the new value appears without a
    // roll.
    RollFrom(ParseInt(text_->GetText()).value_or(newValue), newValue);
}

void TextNumberRollEffect::SetValue(int current, int max) {
    if (!EnsureInitialized()) return;
    maxValue_ = max;
    const std::string_view shown = text_->GetText();
    // Reads the part before the slash, so "12/30" starts at 12. If that is no number, the last
    // target serves, which is 0 at first.
    RollFrom(ParseInt(shown.substr(0, shown.find('/'))).value_or(targetValue_), current);
}

void TextNumberRollEffect::RollFrom(int start, int end) {
    const bool wasRolling = roll_.IsRunning();
    roll_.Stop();
    targetValue_ = end;
    if (start == end && !wasRolling) {
        // Nothing was moving, so colour and size are left alone.
        Write(end);
    } else if (start == end || !IsActiveAndEnabled()) {
        // Either a roll was cut off at the very number wanted, and its tint and swelling must go,
        // or the object is inactive and cannot run one.
        Settle();
    } else {
        roll_ = StartRoutine(Roll(start));
    }
}

Routine TextNumberRollEffect::Roll(int start) {
    const double change = static_cast<double>(targetValue_) - start;
    // From 10 to 30 at the default rate takes 20 / 50 = 0.4 s. A duration of 0 skips the loop, and
    // with it the division.
    const float duration = rollDuration * static_cast<float>(std::abs(change)) / kChangePerDuration;
    const Curve rollCurve = Curve::EaseInOut(0, 0, 1, 1);
    text_->color = change >= 0 ? kRising : kFalling;
    TweenScale(Object(), originScale_ * kRollSwell, kSwellSeconds);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Write(static_cast<int>(start + Clamp01(rollCurve.Evaluate(elapsed / duration)) * change));
        co_await NextFrame();
    }
    Settle();
}

void TextNumberRollEffect::Settle() {
    TweenScale(Object(), originScale_, kSwellSeconds);
    text_->color = baseColor_;
    Write(targetValue_);
}

void TextNumberRollEffect::Write(int value) const {
    text_->SetText(maxValue_ ? fmt::format("{}/{}", value, *maxValue_) : std::to_string(value));
}

// Deactivation stops the routine, which would leave the label in mid-roll.
void TextNumberRollEffect::OnDisable() {
    roll_.Stop();
    if (text_) Settle();
}
