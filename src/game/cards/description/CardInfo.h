#pragma once
// Opens the shared tooltip window for the IDescriberMessage on its object while the pointer rests there.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cards/description/IHoverable.h"

class CardInfo final : public Component, public IHoverable {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnDestroy() override;

    // What the window follows; this object when none.
    Ref<SceneObject> target;
    float Scale = 1;
    bool IsEnable = true;
    Vec3 offset{0};

private:
    Ref<SceneObject> Followed() const { return target ? target : Object(); }
};
