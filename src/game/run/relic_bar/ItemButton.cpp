/*
 * Builds a relic's icon and ties it to the relic's events, which drive the pulse and the counter.
 * Pointer events open and close the tooltip. Every button subscribes for itself, so a relic shown
 * by two buttons at once, as during ItemRenderer's fly-in, pulses on both.
 */
#include "game/run/relic_bar/ItemButton.h"

#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/effects/widgets/CustomImage.h"
#include "game/effects/widgets/Kit.h"

namespace {

constexpr float kHighlightSeconds = 0.3f;
constexpr float kHighlightScale = 1.12f;
constexpr Color kHighlightColor{5, 5, 5, 1};
constexpr const char* kEmission = "_Emission";
constexpr float kGlowSeconds = 0.3f;
// What the counter shows until the relic first writes it, whatever the relic starts from.
constexpr const char* kCounterTemplate = "0";

} // namespace

Ref<ItemButton> ItemButton::Build(const Ref<SceneObject>& parent, const Shared<PassiveItem>& item) {
    const auto slot = Kit::Group(parent, "OwnedRelic_" + EnumName(item->type), At(Anchor::kTop, Vec2(0), Vec2(kSide)));
    const auto button = slot->Object()->Add<ItemButton>();
    button->targetItem = item;
    button->Icon = Kit::Group(slot, "Icon")->Object()->Add<CustomImage>(Sprite::Load(item->Icon));
    item->TriggerEffectEvent->Add({button, &ItemButton::PlayTriggerHighlight});

    // The text exists only for relics with a counter, and UpdateText uses it unchecked, so the
    // subscription belongs inside this branch.
    if (item->IsShowCounter) {
        button->text = Kit::Caption(slot, kCounterTemplate, At(Anchor::kBottomRight, {2, -2}, {kSide, 13}),
                                    FontSize::kSmall, Palette::kSun, Align::Right);
        item->UpdateCounterEvent->Add({button, &ItemButton::UpdateText});
    }
    return button;
}

void ItemButton::UpdateText(int value) { text->SetText(std::to_string(value)); }

void ItemButton::PlayTriggerHighlight() {
    constexpr float kTime = kHighlightSeconds;
    // Killing a pulse midway leaves the icon partly grown and tinted, so both are reset before the
    // new one starts.
    highlightTween.Kill();
    Icon->Object()->SetLocalScale(1);
    Icon->color = Colors::kWhite;
    highlightTween = Tween::Sequence(this)
                         .Append(TweenColor(Icon, kHighlightColor, 0.35f * kTime))
                         .Join(TweenScale(Icon->Object(), kHighlightScale, 0.45f * kTime).SetEase(Ease::OutBack))
                         .Append(TweenColor(Icon, Colors::kWhite, 0.65f * kTime))
                         .Join(TweenScale(Icon->Object(), 1, 0.55f * kTime));
    // The glow runs beside the pulse: 0.105 s up to white, 0.3 s held and 0.195 s down to black,
    // 0.6 s in all.
    Tween::Sequence(this)
        .Append(Icon->DOShaderColor(Colors::kWhite, kEmission, 0.35f * kTime))
        .AppendInterval(kGlowSeconds)
        .Append(Icon->DOShaderColor(Colors::kBlack, kEmission, 0.65f * kTime));
}

std::vector<DescriberMessage> ItemButton::GetMessage() { return DescriberMessageUtils::BuildItemMessages(*targetItem); }

void ItemButton::OnPointerEnter(const PointerEvent&) { Describer::ShowBeside(Object(), GetMessage()); }

void ItemButton::OnPointerExit(const PointerEvent&) { Describer::HideFor(Object()); }

// A button can be switched off under the pointer, as when its relic is removed, and the tooltip
// must not wait for the pointer to leave.
void ItemButton::OnDisable() { Describer::HideFor(Object()); }
