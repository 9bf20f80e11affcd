#pragma once
// Reuses short-lived scene objects, one queue for each template. The objects belong to the scene, so a scene load
// empties the pool.

#include <deque>
#include <map>

#include "framework/registry/ObjectTemplate.h"

class ObjectPool {
public:
    static ObjectPool* Instance();

    // An active copy of the template: the one that has waited longest, or a new one.
    Ref<SceneObject> GetObject(const ObjectTemplate& prefab);
    // Switches the object off until it is handed out again. Its name tells which template it is a copy of.
    void PushObject(const Ref<SceneObject>& object);

private:
    Ref<SceneObject> HolderFor(const std::string& templateName);

    std::map<std::string, std::deque<Ref<SceneObject>>> objectPool;
    Ref<SceneObject> pool;
};
