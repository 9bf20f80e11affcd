#pragma once
// Destroys its object a fixed game time after it was last enabled.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

class TimeKill final : public Component {
public:
    explicit TimeKill(float seconds) : KillTime(seconds) {}

    void OnEnable() override { KillTimer = 0; }
    void Update() override {
        KillTimer += Time::Delta();
        if (KillTimer > KillTime) Object()->Destroy();
    }

    float KillTime;

private:
    float KillTimer = 0;
};
