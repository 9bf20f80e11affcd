/*
 * Turns a title and a text, or a ready list of lines, into a stack of line elements and sizes the
 * panel to it. The setters only store their text; it appears with the next LayoutRefresh.
 */
#include "game/card_ui/hover/HoverPanelRenderer.h"

#include "game/card_ui/description/DescriptionElement.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/effects/widgets/Kit.h"

namespace Game::UI {

namespace {
constexpr float kLineWidth = 170;
}

Ref<HoverPanelRenderer> HoverPanelRenderer::Build(const Ref<SceneObject>& row) {
    return Kit::Panel(row, "HoverPanel", Sized(0, 0), Kit::Skin::Dark)->Object()->Add<HoverPanelRenderer>();
}

void HoverPanelRenderer::LayoutRefresh() {
    ShowLines({DescriberMessage(title_.empty() ? "" : "<size=130%>" + title_ + "</size>", Align::Center),
               DescriberMessage(content_)});
}

void HoverPanelRenderer::ShowLines(const std::vector<DescriberMessage>& lines) const {
    // The old lines go first, so a repeated call replaces them.
    Object()->DestroyChildren();
    // The panel starts at size zero and takes the size that the stack reports.
    GetRectTransform()->SetSize(DescriptionElement::Stack(DescriptionElement::Build(Object(), lines), kLineWidth));
}

Ref<RectTransform> HoverPanelRenderer::GetRectTransform() const { return RectOf(Object()); }

} // namespace Game::UI
