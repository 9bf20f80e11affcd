/*
 * Builds a copy inside Scene::Build, so that its root is named and furnished within that one call.
 */
#include "framework/registry/ObjectTemplate.h"

#include "engine/scene/Scene.h"

Ref<SceneObject> ObjectTemplate::Instantiate(const Ref<SceneObject>& parent) const {
    return Scene::Build([&] {
        auto root = SceneObject::Create(name + std::string(kCloneSuffix), parent);
        build(root);
        return root;
    });
}
