/*
 * Shows the battle's progress as a bar that fills while the waves run out, with a caption for the
 * number left. Both start empty until SetProcess is called, which tweens the bar but changes the
 * caption at once.
 */
#include "game/card_ui/hud/WaveFlagUI.h"

#include <fmt/core.h>

#include "engine/ui/UiTweens.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/effects/widgets/Kit.h"

namespace {
constexpr float kFillSeconds = 0.4f;
constexpr float kBarHeight = 9;
} // namespace

Ref<WaveFlagUI> WaveFlagUI::Build(const Ref<SceneObject>& parent, const Placement& placement) {
    const auto object = Kit::Group(parent, "WaveFlag", placement)->Object();
    const auto flag = object->Add<WaveFlagUI>();
    object->Add<Graphic>();
    object->Add<UIInfo>("每回合结束时，下一波敌人入场。\n消灭所有敌人即可获胜。");
    flag->text_ = Kit::Caption(object, "", Fill({0, 0, 0, kBarHeight}));
    const auto track = Kit::Group(
        object, "Track", {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, Vec2(0), {0, kBarHeight}});
    track->Object()->Add<UiImage>(Sprite::Load("Image/UI/SliderTrack"));
    flag->bar_ = Kit::Group(track, "Fill")->Object()->Add<UiImage>(Sprite::Load("Image/UI/SliderFill"));
    flag->bar_->sliced = false;
    flag->bar_->fillAmount = 0;
    return flag;
}

void WaveFlagUI::SetProcess(int restWave, int maxWave) {
    // With 4 of 10 waves left, rest is 0.4 and the bar moves to 0.6. A maximum of 0 gives a full
    // bar instead of a division by zero.
    const float rest = maxWave > 0 ? static_cast<float>(restWave) / static_cast<float>(maxWave) : 0;
    TweenFill(bar_, Clamp01(1 - rest), kFillSeconds);
    // The caption depends on restWave alone: 1 still counts as one wave left, and 0 or less gives
    // the other text.
    text_->SetText(restWave >= 1 ? fmt::format("还剩 {0} 波", restWave) : "最后一波");
}
