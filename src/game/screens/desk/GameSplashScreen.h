#pragma once
// Fades its pages in and out, one after another, once.

#include <vector>

#include "engine/scene/Component.h"

class CanvasGroup;

class GameSplashScreen final : public Component {
public:
    void Start() override { StartRoutine(Play()); }

    std::vector<Ref<CanvasGroup>> canvasGroups;

private:
    Routine Play();
};
