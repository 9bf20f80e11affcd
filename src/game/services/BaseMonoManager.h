#pragma once
// The base of a manager component that others reach through `T::Instance()`. It only registers the component, which
// its scene object owns. A subclass that overrides Awake calls this one first.

#include "engine/scene/Component.h"

template <class T>
class BaseMonoManager : public Component {
public:
    // None when the scene has no such manager.
    static Ref<T> Instance() { return instance; }
    static void SetInstance(Ref<T> manager) { instance = std::move(manager); }

    void Awake() override {
        if (ShouldReplaceOnReloadScene || !instance) instance = static_cast<T*>(this);
    }

    // When false, an older manager that is still alive keeps the place.
    bool ShouldReplaceOnReloadScene = true;

private:
    // Only T itself derives from its manager, so a class cannot take the place of another by naming it.
    BaseMonoManager() = default;
    friend T;

    static inline Ref<T> instance;
};
