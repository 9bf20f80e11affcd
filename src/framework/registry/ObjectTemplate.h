#pragma once
// A named recipe for a scene object. One that assets name is registered, `REGISTER_TEMPLATE("Ground/Court", Build);`,
// and owned by the registry; any other is a plain value.

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/registry/Registry.h"

struct ObjectTemplate {
    // What follows the template's name in the name of a copy.
    static constexpr std::string_view kCloneSuffix = "(Clone)";

    // Null when no such template is registered.
    static const ObjectTemplate* Find(std::string_view name) { return Registry<ObjectTemplate>::Find(name); }

    // A new copy, which wakes when it is complete.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;

    std::string name;
    // Furnishes the copy's empty root object.
    std::function<void(const Ref<SceneObject>& root)> build;
};

#define REGISTER_TEMPLATE(name, ...) REGISTER_AT_START(Registry<ObjectTemplate>::Add({name, __VA_ARGS__}))
