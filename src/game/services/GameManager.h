#pragma once
// The host of delayed actions and of routines that must outlive whatever started them. The first one made survives
// every scene load; later ones remove themselves. What a battle's plays set going belongs to the battle instead
// (BattleManager::StartBattleRoutine), which ends it with the battle room.

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class GameManager final : public Component {
public:
    static Ref<GameManager> Instance() { return instance; }

    // After this much game time, and never in the same frame. Give the action an owner, `{this, ...}`, and it is
    // dropped when the owner has gone meanwhile.
    void Delay(float delayTime, Action action);
    void WaitToNextFrame(Action action) { Delay(0, std::move(action)); }

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    // Applied when the manager wakes.
    float TimeScale = 1;

private:
    static constexpr int kExecutionOrder = -1000;
    static inline Ref<GameManager> instance;
};
