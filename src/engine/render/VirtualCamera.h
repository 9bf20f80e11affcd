#pragma once
// A viewpoint at its object's pose that competes for the main camera. The highest priority wins; of equals, the one
// enabled or given its priority last.

#include <optional>

#include "engine/render/Camera.h"

// The pattern of a hand-held sway: how far it turns each way at full strength, in degrees, and how fast it wanders.
struct CameraNoiseProfile {
    float degrees = 2;
    float pace = 0.5f;
};

class VirtualCamera final : public Component {
public:
    explicit VirtualCamera(int priority = 10) : priority_(priority) {}

    static Ref<VirtualCamera> Leading();

    int Priority() const { return priority_; }
    void SetPriority(int priority);
    // With the noise, pan and tilt.
    CameraPose Pose() const;

    void OnEnable() override;
    void Update() override;

    float fieldOfView = 45;
    // Turns towards this object when there is one.
    Ref<SceneObject> lookAt;
    // How long the camera takes to come here, when not its own blend time.
    std::optional<float> blendSeconds;
    // A hand-held sway: the gains scale the profile, and an amplitude gain of 0 holds the camera still. With the
    // default profile, gains of 1 are about half a degree, about once in two seconds.
    CameraNoiseProfile noiseProfile;
    float noiseAmplitude = 0;
    float noiseFrequency = 1;
    // Degrees added to the finished view: to the right, and downwards.
    float pan = 0;
    float tilt = 0;

private:
    int priority_;
    float noiseTime_ = 0;
};
