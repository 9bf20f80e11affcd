/*
 * Turns a kit button into an option row with a left-aligned label and a tooltip. Build creates the
 * parts and Init then fills them, so Init has to follow it. The raw label is kept beside the
 * formatted text, because the tooltip is made from its references.
 */
#include "game/events/UniButton.h"

#include "game/card_ui/description/Describer.h"
#include "game/effects/widgets/Kit.h"
#include "game/events/EventText.h"

namespace {
constexpr float kHeight = 33;
// Makes the anchor narrower than the button, which leaves the tooltip room within the row.
constexpr float kTooltipInset = 110;
constexpr float kHoveredScale = 1.012f;
constexpr Color kDisabledTextColor = Palette::kFadedInk;
constexpr Color kDisabledFace{0.8f, 0.8f, 0.8f, 0.55f};
} // namespace

Ref<UniButton> UniButton::Build(const Ref<SceneObject>& parent, std::string name) {
    const auto button = Kit::Button(parent, std::move(name), "", Sized(0, kHeight));
    button->look.hoveredScale = kHoveredScale;
    button->look.pressedScale = 1;
    button->look.disabled = kDisabledFace;
    const auto option = button->Object()->Add<UniButton>();
    option->button = button;
    option->text = Kit::LabelOf(button);
    option->text->SetAlign(Align::Left);
    option->text->SetFontSize(FontSize::kBody);
    option->text->GetRect()->Place(Fill({18, 2}));
    // Nothing fits beside the button itself, and a tooltip must not cover the label.
    option->tooltipAnchor_ = Kit::Group(button, "TooltipAnchor", Fill({0, 0, kTooltipInset, 0}))->Object();
    return option;
}

void UniButton::Init(std::string label, Action onClick, bool interactable) {
    _label = std::move(label);
    text->SetText(FormatEventText(_label));
    text->color = interactable ? Palette::kInk : kDisabledTextColor;
    button->SetInteractable(interactable);
    // Adds to the click signal and replaces nothing, so a second Init would make one click run
    // both actions.
    button->onClick.Add(std::move(onClick));
}

std::vector<DescriberMessage> UniButton::GetMessage() {
    auto lines = DescriberMessageUtils::BuildMessagesFromDescription(_label);
    // The first is the label itself.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

void UniButton::OnPointerEnter(const PointerEvent&) {
    // A label that names nothing leaves no lines, and no tooltip opens.
    if (const auto lines = GetMessage(); !lines.empty()) Describer::ShowBeside(tooltipAnchor_, lines);
}

void UniButton::OnPointerExit(const PointerEvent&) { Describer::HideFor(tooltipAnchor_); }

// A page change deactivates the button under the pointer, and its tooltip must go with it.
void UniButton::OnDisable() { Describer::HideFor(tooltipAnchor_); }
