/*
 * Maps the pointer to -1 to 1 across the window, scales that to target angles, and moves pan and
 * tilt a share of the way there in each update.
 */
#include "game/effects/scenery/CameraMouseFollow.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/services/input/MyInput.h"

void CameraMouseFollow::Start() { composer = Object()->Get<VirtualCamera>(); }

void CameraMouseFollow::Update() {
    const Vec2 pointer = MyInput::MousePosition();
    // A pointer at exactly (0, 0) counts as no pointer, and the view stays where it is.
    if (!composer || pointer == Vec2(0)) return;
    // A drag can carry the pointer far outside the window.
    const Vec2 fromCentre = glm::clamp(pointer / Vec2(Screen::Size()) * 2.f - 1.f, -1.f, 1.f);
    // At the right edge, the defaults give a pan of -1 * 2 * -1 = 2 degrees.
    const Vec2 turn = -fromCentre * followStrength * Vec2(Xscale, YScale);
    const float share = lag > 0 ? Time::RealDelta() / lag : 1;
    composer->pan = Lerp(composer->pan, turn.x, share);
    composer->tilt = Lerp(composer->tilt, turn.y, share);
}
