#pragma once
// A row of titled panels, which it owns, over a thing on the table that is no card, such as a cell's cover. It rests
// while a turn resolves.

#include <optional>

#include "game/effects/hover/HoverUIMessage.h"

class CanvasGroup;
class RectTransform;

namespace Game::UI {

class HoverCardPanel;
class IHoverPanelRenderer;

class HoverUI final : public Component {
public:
    static Ref<HoverUI> Build();

    // Shown until it is closed or its target is gone.
    void ShowPanel(HoverUIMessage message);
    void ClosePanel();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override { UpdateUIPos(); }
    // After the camera has moved.
    int ExecutionOrder() const override;

private:
    Routine Enable();
    Routine Disable();
    void OnBattleInit() { isAble_ = true; }
    Ref<IHoverPanelRenderer> GetTextPanel();
    Ref<HoverCardPanel> GetCardPanel();
    void AddTextPanel(const HoverPanelInfo& info);
    void UpdateUIPos();

    // Moved and scaled by the distance; it holds the row of panels.
    Ref<RectTransform> viewRoot_;
    Ref<RectTransform> panelRow_;
    Ref<CanvasGroup> canvasGroup_;
    std::optional<HoverUIMessage> tempUIMessage_;
    std::vector<Ref<IHoverPanelRenderer>> panels_;
    Ref<IHoverUIMessage> hovered_;
    bool isAble_ = true;
};

} // namespace Game::UI
