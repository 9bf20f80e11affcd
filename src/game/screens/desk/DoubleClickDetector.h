#pragma once
// Tells, for one frame, that the left button has been pressed twice in quick succession at about one place.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DoubleClickDetector final : public Component {
public:
    void Update() override;
    void OnDisable() override { IsDoubleClick = false; }
    // Before those who read it.
    int ExecutionOrder() const override { return -1; }

    static inline bool IsDoubleClick = false;

    float maxTimeBetweenClicks = 0.3f;
    // In window pixels.
    float maxClickDistance = 20;

private:
    static constexpr double kNever = -1;

    double lastClickTime = kNever;
    Vec2 lastClickPosition{0};
};
