#pragma once
// A hover panel that shows a card. It owns its canvas card, and the panel beside it that describes the card.

#include "engine/scene/SceneObject.h"
#include "game/card_ui/hover/IHoverPanelRenderer.h"

namespace Game::UI {

class CardHoverPanelInfo;
class HoverPanelRenderer;

class HoverCardPanel final : public Component, public IHoverPanelRenderer {
public:
    static Ref<HoverCardPanel> Build(const Ref<SceneObject>& row);

    void Init(const CardHoverPanelInfo& info);
    void Clear() override;
    Ref<RectTransform> GetRectTransform() const override;

private:
    Ref<HoverPanelRenderer> descriptionUI;
};

} // namespace Game::UI
