/*
 * Builds a row's labels and arrows and keeps them in line with the binder. The row stores no value
 * of its own: an arrow sends the changed value to the binder, then the row reads back what was
 * kept. OnAttached must have run before RefreshFromBinding, which uses the parts it makes.
 */
#include "game/screens/settings/SettingElementBase.h"

#include "game/effects/widgets/Kit.h"
#include "game/screens/settings/GameSettingBinder.h"

namespace {

constexpr float kLineHeight = 24;
// The name and help take 242 from the left, and the value with its arrows 142 from the right, so
// these widths need a row of at least 384.
constexpr float kNameWidth = 72;
constexpr float kHelpWidth = 170;
constexpr float kValueWidth = 92;
constexpr Vec2 kArrowSize{22};
constexpr float kArrowGap = 3;

} // namespace

void SettingElementBase::OnAttached() {
    Kit::Label(Object(), setting.label, At(Anchor::kLeft, Vec2(0), {kNameWidth, kLineHeight}), FontSize::kButton,
               Palette::kInk, Align::Left);
    Kit::Label(Object(), setting.help, At(Anchor::kLeft, {kNameWidth, 0}, {kHelpWidth, kLineHeight}), FontSize::kSmall,
               Palette::kFadedInk, Align::Left);

    // Offsets are counted from the right edge: the right arrow at 0, the plaque at 22 + 3 = 25,
    // and the left arrow at 25 + 92 + 3 = 120.
    const float valueInset = kArrowSize.x + kArrowGap;
    const auto plaque = Kit::Panel(Object(), "Value", At(Anchor::kRight, {-valueInset, 0}, {kValueWidth, kLineHeight}),
                                   Kit::Skin::Plaque);
    // Empty until the first RefreshFromBinding, since the text depends on the binder's value.
    valueText = Kit::Label(plaque, "", Fill(), FontSize::kBody, Palette::kPaper);
    leftButton = Kit::IconButton(Object(), setting.KeyID + "_Left", "ArrowLeft",
                                 At(Anchor::kRight, {-valueInset - kValueWidth - kArrowGap, 0}, kArrowSize),
                                 {this, &SettingElementBase::Decrease})
                     ->Object();
    rightButton = Kit::IconButton(Object(), setting.KeyID + "_Right", "ArrowRight",
                                  At(Anchor::kRight, Vec2(0), kArrowSize), {this, &SettingElementBase::Increase})
                      ->Object();
}

// No limit is checked here because the binder clamps. From 38 with a step of 5 it is asked for 43
// and keeps 40, which is why the row reads the value again.
void SettingElementBase::StepBy(int amount) const {
    binder_->SetIntValue(setting.KeyID, binder_->GetIntValue(setting.KeyID) + amount);
    RefreshFromBinding();
}

void SettingElementBase::RefreshFromBinding() const {
    const int value = binder_->GetIntValue(setting.KeyID);
    valueText->SetText(Describe(value));
    // At a limit the arrow towards it is hidden, so a setting with two options shows one arrow at
    // a time.
    leftButton->SetActive(value > setting.min);
    rightButton->SetActive(value < setting.max);
}
