/*
 * Keeps returned objects switched off in queues keyed by template name. GetObject takes from the
 * front and PushObject appends at the back; new copies are made under a holder for their template.
 */
#include "game/services/ObjectPool.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

ObjectPool* ObjectPool::Instance() {
    static ObjectPool instance;
    return &instance;
}

Ref<SceneObject> ObjectPool::GetObject(const ObjectTemplate& prefab) {
    // Once the pool object has gone with its scene, the old queues are dropped along with it.
    if (!pool) {
        pool = SceneObject::Create("ObjectPool");
        objectPool.clear();
    }
    auto& queue = objectPool[prefab.name];
    // An object that was moved under another parent may have gone with it.
    std::erase_if(queue, [](const Ref<SceneObject>& object) { return !object || object->IsDoomed(); });
    if (queue.empty()) return prefab.Instantiate(HolderFor(prefab.name));

    Ref<SceneObject> object = queue.front();
    queue.pop_front();
    object->SetActive(true);
    return object;
}

void ObjectPool::PushObject(const Ref<SceneObject>& object) {
    if (!object) return;
    // The queue key is the name without the clone suffix, so renaming an object files it under
    // another template.
    auto& queue = objectPool[ReplaceAll(object->name, ObjectTemplate::kCloneSuffix, "")];
    // Queued twice, one object would be handed to two users.
    if (!Contains(queue, object)) queue.push_back(object);
    object->SetActive(false);
}

Ref<SceneObject> ObjectPool::HolderFor(const std::string& templateName) {
    const std::string name = templateName + "Pool";
    const Ref<SceneObject> holder = pool->Find(name);
    return holder ? holder : pool->CreateChild(name);
}
