#pragma once
// Small unlit pictures thrown out from an object. A particle's path follows from its birth, so only drawing computes
// it; and the system has its own generator, so that effects never change a seeded game.

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct ParticleSettings {
    // Each particle draws its own value between the two.
    struct Range {
        float min = 0, max = 0;
    };

    Shared<Sprite> sprite; // none is a soft dot
    int burst = 0;         // at once on Play
    float rate = 0;        // a second
    float duration = 0;    // of the steady emission; 0 is until Stop
    Range lifetime{0.4f, 0.7f};
    Range speed{0.1f, 0.3f};
    Range size{0.01f, 0.02f};
    Range rotation;       // degrees at birth
    Range spin;           // degrees a second
    Vec3 area{0};         // the box in which they are born, in the object's space
    Vec3 direction = kUp; // in the object's space
    float spread = 180;   // degrees away from the direction
    Vec3 gravity{0};
    float drag = 0;
    float endScale = 1;
    Color color = Colors::kWhite;
    Color endColor = Colors::kWhite.WithAlpha(0);
    float fadeIn = 0; // share of the lifetime
    bool additive = false;
    bool followsObject = false;
    bool unscaledTime = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false; // the whole object
};

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    void Play();
    // Those already born live on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || pendingBurst_ > 0 || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    ParticleSettings settings;

private:
    struct Particle {
        double birth;
        float lifetime, size, rotation, spin;
        Vec3 origin, velocity;
    };

    float Pick(ParticleSettings::Range range) { return random_.Range(range.min, range.max); }
    Vec3 PickDirection();

    RandomGenerator random_;
    std::vector<Particle> particles_;
    double clock_ = 0;
    double playedAt_ = 0;
    float owed_ = 0;
    int pendingBurst_ = 0;
    bool emitting_ = false;
    bool played_ = false;
};
