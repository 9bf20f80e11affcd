#pragma once
// One panel in the row of HoverUI.

#include <string>

#include "engine/core/Ref.h"

class RectTransform;

namespace Game::UI {

class IHoverPanelRenderer {
public:
    virtual void SetTitle(const std::string& title) {}
    virtual void SetContent(const std::string& content) {}
    // Destroys the panel.
    virtual void Clear() = 0;
    // Sizes the panel to its texts.
    virtual void LayoutRefresh() {}
    virtual Ref<RectTransform> GetRectTransform() const = 0;

protected:
    ~IHoverPanelRenderer() = default;
};

} // namespace Game::UI
