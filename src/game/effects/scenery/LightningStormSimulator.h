#pragma once
// Flashes a light in random bursts while it is enabled, some of them with thunder. It owns only its routines.

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class Light;

class LightningStormSimulator final : public Component {
public:
    // A cold light that is dark between flashes, with the game's thunder, on a new child of `parent`.
    static Ref<LightningStormSimulator> Build(const Ref<SceneObject>& parent);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // These two are taken from its own object unless given.
    Ref<Light> directLight;
    Ref<AudioSource> audioSource;

    // Times are in game seconds. The ends of a range may come in either order.
    float flashIntensity = 1.6f;
    float flashDurationMin = 0.04f;
    float flashDurationMax = 0.12f;
    int flashCountMin = 1;
    int flashCountMax = 3;
    float intervalMin = 4;
    float intervalMax = 10;

    std::vector<Shared<AudioClip>> thunderClips;
    float thunderChance = 0.8f;
    float thunderDelayMin = 0.05f;
    float thunderDelayMax = 1.2f;
    float thunderVolume = 1;
    Vec2 thunderPitchRange{0.92f, 1.08f};

private:
    Routine StormLoop();
    Routine PlayLightningEvent();
    Routine PlayThunder();
    float Between(float a, float b);

    // A stream of its own, so that however long a player thinks under a storm, the look's other draws stay the same.
    RandomGenerator random_{LookRandom().Next()};
    float baseIntensity = 0;
};
