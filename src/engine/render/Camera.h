#pragma once
// The eye through which the world is drawn and picked. While any VirtualCamera is enabled, it moves its own object to
// the one of highest priority. Screen positions are pixels from the bottom left.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class VirtualCamera;

struct CameraPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
};

// The eye and the screen as they are at one moment, read once to put many points on the screen: between two points
// nothing may move or resize, so keep it only for the points of one moment, never across frames.
class ScreenProjection {
public:
    explicit ScreenProjection(const CameraPose& pose);
    // As Camera::WorldToScreen.
    Vec3 operator()(Vec3 worldPoint) const;

private:
    Vec3 eye_;
    Quat toView_;
    Vec2 halfExtent_;
    Vec2 screenSize_;
};

class Camera final : public Component {
public:
    // Fields of view are vertical, at this shape of screen. Any other shape shows more, never less.
    static constexpr float kReferenceAspect = 16.f / 9;
    static constexpr int kExecutionOrder = 1000;

    // The one enabled last, or none.
    static Ref<Camera> Main();

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    // The same for many points of this moment.
    ScreenProjection Projection() const;
    // The same, as seen once the camera has come to the leading virtual camera; as seen now when there is none.
    Vec3 WorldToScreenAtRest(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint, float distanceInFront) const;
    Mat4 ViewProjection(float aspect) const;

    // A jolt that dies away; 1 is an explosion. It shakes only the picture, not the object or the pointer's ray.
    void AddImpulse(float strength);
    Ref<VirtualCamera> LiveCamera() const { return live_; }
    bool IsBlending() const { return blendLeft_ > 0; }

    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnEnable() override;
    void LateUpdate() override;

    float fieldOfView = 45;
    float nearPlane = 0.05f;
    float farPlane = 50;
    float blendSeconds = 0.5f;
    Ease blendEase = Ease::InOutSine;

    // The tangents of half the horizontal and vertical view.
    static Vec2 HalfExtent(float fieldOfView, float aspect);

private:
    Vec2 HalfExtent(float aspect) const { return HalfExtent(fieldOfView, aspect); }
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> live_;
    bool hasFollowed_ = false;
    CameraPose blendFrom_;
    float blendLength_ = 0;
    float blendLeft_ = 0;
    float impulse_ = 0;
    float impulseAge_ = 0;
};
