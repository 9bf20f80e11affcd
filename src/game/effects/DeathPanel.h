#pragma once
// The screen of a lost run, which it owns. The loss waits for it before going back to the menu.

#include "engine/scene/Component.h"

class CanvasGroup;
class UiImage;

class DeathPanel final : public Component {
public:
    static Ref<DeathPanel> Build();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine OnGameLose();

    Ref<SceneObject> main_;
    Ref<UiImage> picture_;
    Ref<CanvasGroup> words_;
};
