#pragma once
// A component that assets choose by its bare class name, such as a battle's level design. The registry owns the
// entries.

#include "engine/scene/SceneObject.h"
#include "framework/registry/Registry.h"

struct ComponentClass {
    template <class T>
    static bool Register(std::string name) {
        return Registry<ComponentClass>::Add(
            {std::move(name), [](const Ref<SceneObject>& object) -> Ref<Component> { return object->Add<T>(); }});
    }
    // Null when no such class is registered.
    static const ComponentClass* Find(std::string_view name) { return Registry<ComponentClass>::Find(name); }

    std::string name;
    Ref<Component> (*AddTo)(const Ref<SceneObject>& object);
};

#define REGISTER_COMPONENT(Class) REGISTER_AT_START(ComponentClass::Register<Class>(#Class))
