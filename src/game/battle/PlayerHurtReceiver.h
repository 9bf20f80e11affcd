#pragma once
// Takes the damage that reaches the player off the run's health. There is one in the game scene, since rooms other
// than the battle hurt the player too.

#include "engine/scene/Component.h"
#include "game/services/messages/GameEventMessage.h"

class Animator;

class PlayerHurtReceiver final : public Component {
public:
    // With the red flash over the screen.
    static Ref<PlayerHurtReceiver> Build();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerHurt(Shared<GameEventMessage::OnPlayerHurt> message);

    Ref<Animator> animator_;
};
