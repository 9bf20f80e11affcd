#pragma once
// What a thing on the table gives the hover panels: what to follow, and the panels to show, which it owns.

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Game::UI {

struct PanelContent {
    std::string Title;
    std::string Message;
};

class HoverPanelInfo {
public:
    HoverPanelInfo() = default;
    HoverPanelInfo(std::string title, std::string message) : contents{{std::move(title), std::move(message)}} {}
    virtual ~HoverPanelInfo() = default;

    void AddContent(PanelContent content) { contents.push_back(std::move(content)); }

    std::vector<PanelContent> contents;
};

class HoverUIMessage {
public:
    HoverUIMessage(const Ref<SceneObject>& followed, bool isInterface) : target(followed), isUILayer(isInterface) {}

    void SetUIScale(float min, float max, float factor) {
        UIMinScale = min;
        UIMaxScale = max;
        distanceFactor = factor;
    }
    void AddPanel(Shared<HoverPanelInfo> panel) { panelList.push_back(std::move(panel)); }
    const std::vector<Shared<HoverPanelInfo>>& GetPanelInfoLists() const { return panelList; }

    Ref<SceneObject> target;
    bool isUILayer;
    std::vector<Shared<HoverPanelInfo>> panelList;
    float UIMinScale = 0.5f;
    float UIMaxScale = 1.2f;
    // The row's scale is this over the distance from the camera.
    float distanceFactor = 0.5f;
    Vec3 offset{0};
};

class IHoverUIMessage {
public:
    virtual HoverUIMessage GetMessage() = 0;

protected:
    ~IHoverUIMessage() = default;
};

class IHoverPointer {
public:
    virtual void OnMouseEnter() = 0;
    virtual void OnMouseExit() = 0;

protected:
    ~IHoverPointer() = default;
};

} // namespace Game::UI
