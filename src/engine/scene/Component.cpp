/*
 * Keeps a component's life cycle calls in step with its flags. Refresh works out whether the
 * component should be live, compares that with live_ and calls Awake, OnEnable or OnDisable where
 * they differ. Destruction is merely queued, for Scene to carry out.
 */
#include "engine/scene/Component.h"

#include "engine/core/FramePacing.h"
#include "engine/core/Guarded.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    Scene::Doom(this);
    FramePacing::Changed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive()) return {};
    return RoutineScheduler::Start(std::move(routine), [this](RoutineHandle handle) {
        // Finished routines are cleared out whenever a new one starts, so the list does not grow
        // without end.
        std::erase_if(routines_, [](const RoutineHandle& known) { return !known; });
        routines_.push_back(std::move(handle));
    });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Refresh() {
    if (underConstruction_ || !IsAlive()) return;
    const auto present = [this] { return !ending_ && object_->IsActiveInHierarchy(); };
    if (!awake_ && present()) {
        awake_ = true;
        Call(&Component::Awake);
    }
    // Asked again, because Awake may have deactivated the object or disabled this component.
    const bool live = enabled_ && present();
    if (live == live_) return;
    FramePacing::Changed();
    // Set before the call, so that a Refresh from inside OnEnable does not repeat it.
    live_ = live;
    if (live && !started_) Scene::QueueStart(this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*step)()) {
    const FramePacing::AmbientScope scope(ambient);
    try {
        (this->*step)();
    } catch (...) {
        LogCurrentException(TypeName(typeid(*this)));
    }
}
