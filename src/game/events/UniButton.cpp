#include "game/events/UniButton.h"

#include "game/card_ui/description/Describer.h"
#include "game/effects/widgets/Kit.h"
#include "game/events/EventText.h"

namespace {
constexpr float kHeight = 33;
constexpr float kHoveredScale = 1.012f;
constexpr Color kDisabledTextColor{0.5f, 0.5f, 0.5f};
} // namespace

Ref<UniButton> UniButton::Build(const Ref<SceneObject>& parent, std::string name) {
    const auto face = Kit::Panel(parent, std::move(name), Sized(0, kHeight), Kit::Skin::Paper);
    const auto option = face->Object()->Add<UniButton>();
    option->button = Kit::MakeButton(face);
    option->button->look.hoveredScale = kHoveredScale;
    Kit::Icon(face, "ArrowRight", At(Anchor::kLeft, {13, 0}, Vec2(13)));
    option->text = Kit::Label(face, "", Fill({32, 2, 14, 2}), FontSize::kBody, Palette::kInk, Align::Left);
    return option;
}

void UniButton::Init(std::string label, Action onClick, bool interactable) {
    _label = std::move(label);
    text->SetText(FormatEventText(_label));
    text->color = interactable ? Palette::kInk : kDisabledTextColor;
    button->SetInteractable(interactable);
    button->onClick.Add(std::move(onClick));
}

std::vector<DescriberMessage> UniButton::GetMessage() {
    auto lines = DescriberMessageUtils::BuildMessagesFromDescription(_label);
    // The first is the label itself.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

void UniButton::OnPointerEnter(const PointerEvent&) {
    if (const auto lines = GetMessage(); !lines.empty()) Describer::ShowBeside(Object(), lines);
}

void UniButton::OnPointerExit(const PointerEvent&) { Describer::HideFor(Object()); }

void UniButton::OnDisable() { Describer::HideFor(Object()); }
