#pragma once
// A behaviour attached to a scene object, which owns it. Make one with SceneObject::Add.
//
// Life cycle: Awake and OnEnable when its object is first active (at once, or at the end of Scene::Build), Start
// before its first Update, Update and LateUpdate every frame, OnDisable and OnDestroy at the end of the frame in which
// it was destroyed.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SceneObject;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet set in the constructor.
    const Ref<SceneObject>& Object() const { return object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return live_; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine at once up to its first wait. It stops when this component is destroyed or its object is
    // deactivated; disabling the component does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Lower values wake, start and update earlier; equal ones in the order created.
    virtual int ExecutionOrder() const { return 0; }

    // Set on what only shapes the scenery's standing motion: what it changes in its own steps lets the window rest
    // at a few frames a second (see FramePacing).
    bool ambient = false;

    // At once when added, even to an inactive object or during a build.
    virtual void OnAttached() {}
    // Its object has a new parent, or a new place among its siblings.
    virtual void OnRearranged(bool keptWorldPose) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Brings the life cycle in line with the enabled and active flags.
    void Refresh();
    void Call(void (Component::*step)());

    Ref<SceneObject> object_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool underConstruction_ = false;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool updates_ = false;
    bool lateUpdates_ = false;
};
