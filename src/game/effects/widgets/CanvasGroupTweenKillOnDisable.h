#pragma once
// Stops the tweens of its object's canvas group when the object is deactivated, so that a stale fade cannot resume.

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

class CanvasGroupTweenKillOnDisable final : public Component {
public:
    void Awake() override { _cg = Object()->Get<CanvasGroup>(); }
    void OnDisable() override {
        if (_cg) Tween::KillAll(_cg);
    }

private:
    Ref<CanvasGroup> _cg;
};
