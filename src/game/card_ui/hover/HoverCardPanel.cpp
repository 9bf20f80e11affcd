/*
 * Shows a card in the hover row and, when asked, its tooltip lines in a second panel. Build makes
 * the empty panel and Init, called once, fills it.
 */
#include "game/card_ui/hover/HoverCardPanel.h"

#include "game/card_ui/hover/CardHoverPanelInfo.h"
#include "game/card_ui/hover/HoverPanelRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"

namespace Game::UI {

Ref<HoverCardPanel> HoverCardPanel::Build(const Ref<SceneObject>& row) {
    return Kit::Group(row, "HoverCard", At(Vec2(0), CardUIRenderer::kSize))->Object()->Add<HoverCardPanel>();
}

void HoverCardPanel::Init(const CardHoverPanelInfo& info) {
    // Without a card the panel stays empty, but it can still be cleared.
    if (!info.Card) return;
    RectOf(CardFactory::CreateUICardDriver(info.Card, Object())->Object())->Place(Fill());
    if (!info.ShouldDescribe) return;
    // The parent is the row, so the lines stand beside the card and not on it.
    descriptionUI = HoverPanelRenderer::Build(Object()->Parent());
    descriptionUI->ShowLines(info.Card->describer->GetDescriberMessage());
}

void HoverCardPanel::Clear() {
    // The second panel is a sibling and would not go with this object.
    if (descriptionUI) descriptionUI->Clear();
    Object()->Destroy();
}

Ref<RectTransform> HoverCardPanel::GetRectTransform() const { return RectOf(Object()); }

} // namespace Game::UI
