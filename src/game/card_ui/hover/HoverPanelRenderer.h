#pragma once
// A hover panel with a title over a text, either of which may be left out. It owns their lines.

#include "engine/scene/SceneObject.h"
#include "game/card_ui/hover/IHoverPanelRenderer.h"

struct DescriberMessage;

namespace Game::UI {

class HoverPanelRenderer final : public Component, public IHoverPanelRenderer {
public:
    static Ref<HoverPanelRenderer> Build(const Ref<SceneObject>& row);

    void SetTitle(const std::string& title) override { title_ = title; }
    void SetContent(const std::string& content) override { content_ = content; }
    void Clear() override { Object()->Destroy(); }
    void LayoutRefresh() override;
    Ref<RectTransform> GetRectTransform() const override;

    // In place of the title and the text.
    void ShowLines(const std::vector<DescriberMessage>& lines) const;

private:
    std::string title_;
    std::string content_;
};

} // namespace Game::UI
