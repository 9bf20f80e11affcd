#pragma once
// Switches the game scene's low-sanity look on and off as the player's health crosses a threshold. It owns both skies.

#include "engine/render/Environment.h"
#include "game/services/messages/GameEventMessage.h"

class SanManager final : public Component {
public:
    static inline bool IsInLowSanMode = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { SetMode(false); }

    void Trigger(int hp);

    // The mode is on at this health and below.
    int lowSanThreshold = 5;
    float lowSanMusicPitch = 0.2f;
    float normalMusicPitch = 1;
    float musicPitchTransitionDuration = 1.2f;
    Skybox SkyBox_HighSan;
    Skybox SkyBox_LowSan;

private:
    void OnPlayerHurt(Shared<GameEventMessage::OnPlayerSanChange> message) { Trigger(message->currentSan); }
    void SetMode(bool low);

    bool hasInitializedSanModeState = false;
};
