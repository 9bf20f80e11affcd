#pragma once
// Fades or switches off every interface element on and below its object. Nested groups multiply. A group with
// alpha 0 takes no pointer hits.

#include "engine/scene/Component.h"

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    // False disables the controls below.
    bool interactable = true;
    // False lets the pointer through.
    bool blocksRaycasts = true;
};
