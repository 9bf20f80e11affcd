#pragma once
// The screen of a won run, which it owns. The run waits for the player to close it before going back to the menu.

#include "engine/scene/Component.h"

class CanvasGroup;

class ClosingPanel final : public Component {
public:
    static Ref<ClosingPanel> Build();

    void Awake() override;

private:
    Routine Show();

    Ref<CanvasGroup> screen_;
    bool dismissed_ = false;
};
