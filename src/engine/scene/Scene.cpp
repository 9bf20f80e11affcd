/*
 * Drives the components from waking to destruction and swaps scenes at the end of a frame. A new
 * component wakes at once, or waits in asleep until the outermost build ends; going live puts it
 * in unstarted, and StartNewcomers moves it into the sorted update lists. Destruction is queued
 * too: EndFrame empties the queues first and only then carries out a pending load. All of this
 * state is shared by the whole program and has no locking.
 */
#include "engine/scene/Scene.h"

#include <optional>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace {

using Components = std::vector<Ref<Component>>;

OrderedMap<std::string, std::function<void()>> builders;
std::string activeName;
std::optional<std::string> pendingLoad;

int buildDepth = 0;
Components asleep;
Components unstarted;
Components updating;
Components lateUpdating;
std::vector<Shared<Component>> doomedComponents;
std::vector<Shared<SceneObject>> doomedObjects;

void DropDestroyed(Components& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

int OrderOf(const Ref<Component>& component) { return component->ExecutionOrder(); }

// Empties the list before the caller walks the result, so components that arrive during the walk
// collect for a later round.
Components TakeInOrder(Components& components) {
    DropDestroyed(components);
    std::ranges::stable_sort(components, {}, OrderOf);
    return std::exchange(components, {});
}

void InsertInOrder(Components& components, const Ref<Component>& component) {
    // The list must be sorted and free of destroyed entries, since OrderOf reads each one it
    // meets. Equal orders keep their sequence: a new 0 put into 0, 0, 5 lands third.
    components.insert(std::ranges::upper_bound(components, OrderOf(component), {}, OrderOf), component);
}

} // namespace

void Scene::Register(std::string name, std::function<void()> builder) { builders[name] = std::move(builder); }

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

void Scene::Load(const std::string& name) {
    if (!builders.Contains(name)) {
        Log::Error("There is no scene named '{}'.", name);
    } else if (!pendingLoad) {
        pendingLoad = name;
    }
}

bool Scene::IsLoadPending() { return pendingLoad.has_value(); }

const std::string& Scene::ActiveName() { return activeName; }

Signal<>& Scene::OnLoaded() {
    static Signal<> signal;
    return signal;
}

Scene::BuildScope::BuildScope() { ++buildDepth; }

Scene::BuildScope::~BuildScope() {
    // An inner build leaves the waking to the outermost one. This also runs when an exception from
    // the builder unwinds through Build, so what was added before it still wakes.
    if (--buildDepth > 0) return;
    const Components built = TakeInOrder(asleep);
    // Cleared on all of them first, so that an Awake which activates an object further down the
    // list takes effect at once.
    for (const auto& component : built) component->underConstruction_ = false;
    for (const auto& component : built) component->Refresh();
}

std::vector<Shared<SceneObject>>& Scene::RootList() {
    static std::vector<Shared<SceneObject>> roots;
    return roots;
}

Ref<SceneObject> Scene::FindObject(std::string_view name) {
    for (const auto& root : Roots()) {
        if (root->name == name) return root;
        if (auto found = root->Find(name)) return found;
    }
    return nullptr;
}

void Scene::Admit(const Shared<Component>& component) {
    // Refresh does nothing while this flag is set, so during a build the component just joins
    // asleep.
    component->underConstruction_ = buildDepth > 0;
    if (component->underConstruction_) asleep.emplace_back(component);
    component->Refresh();
}

void Scene::QueueStart(Component* component) { unstarted.emplace_back(component); }

void Scene::Doom(Component* component) { doomedComponents.push_back(SharedFrom(component)); }

void Scene::Doom(SceneObject* object) { doomedObjects.push_back(SharedFrom(object)); }

void Scene::StartNewcomers() {
    // A Start may bring in further components; they are started in another round of the same call.
    while (!unstarted.empty()) {
        for (const auto& component : TakeInOrder(unstarted)) {
            // One disabled before its turn is passed over with started_ still false, and is queued
            // again when next enabled. One queued twice, by being switched off and on again,
            // starts once.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            if (component->updates_) InsertInOrder(updating, component);
            if (component->lateUpdates_) InsertInOrder(lateUpdating, component);
            component->Call(&Component::Start);
        }
    }
}

// Neither list changes while it is walked: components join in StartNewcomers and leave in DestroyDoomed.
void Scene::Update() {
    StartNewcomers();
    for (const auto& component : updating) {
        if (component->live_) component->Call(&Component::Update);
    }
}

void Scene::LateUpdate() {
    // What went live during Update starts here and can have its LateUpdate in this frame, though
    // its first Update comes in the next.
    StartNewcomers();
    for (const auto& component : lateUpdating) {
        if (component->live_) component->Call(&Component::LateUpdate);
    }
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (!pendingLoad) return;
    DestroyRoots(false);
    activeName = std::move(*pendingLoad);
    // Still pending while the old scene dies, so a Load from an OnDestroy is ignored. Reset before
    // the build, so a Load from the builder is accepted and waits for the end of the next frame.
    pendingLoad.reset();
    Guarded(activeName, [] { Build(builders[activeName]); });
    OnLoaded().Invoke();
}

void Scene::Clear() {
    DestroyRoots(true);
    pendingLoad.reset();
    activeName.clear();
}

void Scene::DestroyRoots(bool persistentToo) {
    // Repeated, because a dying component may leave a new object behind.
    for (;;) {
        for (const auto& root : Roots()) {
            // Destroy only queues the root, so the list does not change under this walk.
            if (persistentToo || !root->persistent_) root->Destroy();
        }
        if (doomedObjects.empty()) return;
        DestroyDoomed();
    }
}

void Scene::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // An OnDestroy may doom more; those land in the emptied queues and are handled in the next
    // round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto loneComponents = std::exchange(doomedComponents, {});

        // All of them say goodbye while all of them can still be read.
        Components leaving(loneComponents.begin(), loneComponents.end());
        for (const auto& object : objects) object->CollectComponents(leaving);
        for (const auto& component : leaving) {
            if (component) Retire(*component);
        }

        for (const auto& component : loneComponents) {
            // DestroyComponent may have been called twice, which puts the same component in the
            // queue twice.
            if (!component->IsAlive()) continue;
            component->CutLifeline();
            RemoveFirst(component->object_->components_, component);
        }
        for (const auto& object : objects) {
            // Already released if an ancestor was doomed in the same round.
            if (!object->IsAlive()) continue;
            Release(*object);
            // Siblings picks the list by parent_, so the removal has to come before parent_ is
            // cleared.
            RemoveFirst(object->Siblings(), object);
            object->parent_ = nullptr;
        }
    }
    DropDestroyed(updating);
    DropDestroyed(lateUpdating);
}

void Scene::Retire(Component& component) {
    if (std::exchange(component.ending_, true)) return;
    component.StopAllRoutines();
    // With ending_ set, Refresh can no longer wake or enable the component, and it calls OnDisable
    // if it was live.
    component.Refresh();
    if (component.awake_) component.Call(&Component::OnDestroy);
    // For routines that OnDisable or OnDestroy started.
    component.StopAllRoutines();
}

void Scene::Release(SceneObject& object) {
    // Retired again for the sake of what was added or started while the others said goodbye.
    for (const auto& component : std::vector(object.components_)) {
        Retire(*component);
        // Retire returns early for a component that has already been retired, so its routines are
        // stopped separately.
        component->StopAllRoutines();
    }
    while (!object.children_.empty()) {
        const auto child = object.children_.back();
        object.children_.pop_back();
        Release(*child);
        child->parent_ = nullptr;
    }
    for (const auto& component : object.components_) component->CutLifeline();
    object.CutLifeline();
    object.components_.clear();
}
