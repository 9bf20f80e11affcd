/*
 * Builds the hint strip hidden, then shows, hides and resizes it with each new text.
 */
#include "game/rooms/widgets/RoomHint.h"

#include "game/effects/widgets/Kit.h"

namespace {
constexpr float kHintHeight = 25;
constexpr float kMargin = 18;
} // namespace

Ref<RoomHint> RoomHint::Build(const Ref<SceneObject>& canvas) {
    const auto strip = Kit::Panel(canvas, "Hint", At(Anchor::kTop, {0, -37}, {0, kHintHeight}), Kit::Skin::Dark);
    strip->raycastTarget = false;
    const auto hint = strip->Object()->Add<RoomHint>();
    hint->text_ = Kit::Label(strip, "", Fill(), FontSize::kBody, Palette::kPaper);
    hint->SetText("");
    return hint;
}

void RoomHint::SetText(std::string text) {
    Object()->SetActive(!text.empty());
    text_->SetText(std::move(text));
    // Measured only after the new text is set, or the strip would fit the old one. A text 100 wide
    // gives 100 + 2 * 18 = 136.
    RectOf(Object())->SetWidth(text_->PreferredSize().x + 2 * kMargin);
}
