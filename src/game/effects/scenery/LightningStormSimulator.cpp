/*
 * Runs a storm as nested routines: StormLoop waits a random time and then awaits
 * PlayLightningEvent, which flashes the light and may start PlayThunder alongside. Enabling the
 * component starts the loop, and disabling it stops the routines and puts the light back. Random
 * times and pitches come from Between, and FramePacing is told about each change of the light.
 */
#include "game/effects/scenery/LightningStormSimulator.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FramePacing.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kGapMin = 0.03f;
constexpr float kGapMax = 0.18f;
constexpr Color kLightningColor = Color::Hex(0xb4ccff);
constexpr Vec3 kLightningAngle{55, 140, 0};

} // namespace

Ref<LightningStormSimulator> LightningStormSimulator::Build(const Ref<SceneObject>& parent) {
    return Scene::Build([&] {
        const auto object = parent->CreateChild("Storm");
        object->SetLocalRotation(Euler(kLightningAngle));
        const auto light = object->Add<Light>();
        light->type = Light::Type::Directional;
        light->color = kLightningColor;
        // Dark before the storm is added, because Awake takes the light's intensity as the level
        // to return to between flashes.
        light->intensity = 0;
        object->Add<AudioSource>();
        const auto storm = object->Add<LightningStormSimulator>();
        for (const char* clip : {"Sound/thunder_1", "Sound/thunder_2", "Sound/thunder_3"})
            storm->thunderClips.push_back(AudioClip::Load(clip));
        return storm;
    });
}

void LightningStormSimulator::Awake() {
    if (!directLight) directLight = Object()->Get<Light>();
    if (!audioSource) audioSource = Object()->Get<AudioSource>();
    if (directLight) baseIntensity = directLight->intensity;
}

void LightningStormSimulator::OnEnable() { StartRoutine(StormLoop()); }

// The routines may be stopped in the middle of a flash, which would leave the light lit if it were
// not reset here.
void LightningStormSimulator::OnDisable() {
    StopAllRoutines();
    if (directLight) directLight->intensity = baseIntensity;
    FramePacing::Changed();
}

Routine LightningStormSimulator::StormLoop() {
    while (true) {
        // The wait comes first, so enabling a storm does not flash at once.
        co_await Seconds(Between(intervalMin, intervalMax));
        co_await PlayLightningEvent();
    }
}

Routine LightningStormSimulator::PlayLightningEvent() {
    if (!directLight) co_return;
    const auto [fewest, most] = std::minmax(flashCountMin, flashCountMax);
    // The + 1 lets the highest count be drawn too: 1 and 3 give Range(1, 4), so 1, 2 or 3 flashes.
    const int flashes = random_.Range(fewest, most + 1);
    RoutineHandle thunder;
    // Started before the first flash and not awaited yet, so the thunder's delay counts from the
    // start of the burst.
    if (!thunderClips.empty() && audioSource && random_.Value() <= thunderChance) thunder = StartRoutine(PlayThunder());

    for (int i = 0; i < flashes && directLight; ++i) {
        // A flash is over within a few frames: each one is drawn.
        directLight->intensity = flashIntensity;
        FramePacing::Changed();
        co_await Seconds(Between(flashDurationMin, flashDurationMax));
        // The light may have gone during the wait, so it is checked again before use.
        if (directLight) directLight->intensity = baseIntensity;
        FramePacing::Changed();
        if (i < flashes - 1) co_await Seconds(Between(kGapMin, kGapMax));
    }
    // The next interval starts only once the thunder's routine has ended, so two events do not
    // overlap.
    if (thunder.IsRunning()) co_await thunder;
}

Routine LightningStormSimulator::PlayThunder() {
    co_await Seconds(Between(thunderDelayMin, thunderDelayMax));
    const auto clip = random_.Pick(thunderClips);
    if (!clip || !audioSource) co_return;
    audioSource->clip = clip;
    audioSource->pitch = Between(thunderPitchRange.x, thunderPitchRange.y);
    audioSource->volume = thunderVolume;
    audioSource->Play();
}

// Lerp takes its ends in either order: from 0.12 to 0.04, a draw of 0.25 gives 0.1.
float LightningStormSimulator::Between(float a, float b) { return Lerp(a, b, random_.Value()); }
