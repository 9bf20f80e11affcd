#pragma once
// Tells the IHoverable under the pointer, an interface element or a thing on the table, when the pointer comes and
// goes.

#include "engine/scene/SceneObject.h"

class IHoverable;

class CardInfoChecker final : public Component {
public:
    // The first on the object or above it.
    static Ref<IHoverable> ResolveHoverable(const Ref<SceneObject>& object);

    void Update() override;
    void OnDisable() override { SetCurrent(nullptr); }

private:
    void SetCurrent(const Ref<IHoverable>& hoverable);

    float coolDownTimer_ = 0;
    Ref<IHoverable> currentHoverable_;
};
