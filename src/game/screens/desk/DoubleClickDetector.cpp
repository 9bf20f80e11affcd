/*
 * Pairs left presses by time and then by distance, and publishes the result in a static flag that
 * is cleared at the start of each update.
 */
#include "game/screens/desk/DoubleClickDetector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void DoubleClickDetector::Update() {
    IsDoubleClick = false;
    if (!Input::GetMouseButtonDown(kLeftButton)) return;
    if (lastClickTime > 0 && Time::RealNow() - lastClickTime <= maxTimeBetweenClicks) {
        IsDoubleClick = glm::distance(lastClickPosition, Input::MousePosition()) <= maxClickDistance;
        // The pair is used up, so a third quick press starts a new pair instead of making a second
        // double click.
        lastClickTime = kNever;
    } else {
        lastClickPosition = Input::MousePosition();
        lastClickTime = Time::RealNow();
    }
}
