#pragma once
// The one live scene: it owns the root objects, runs the components' life cycle, and swaps scenes by name.

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

class Scene {
public:
    // A scene is a builder function. Its build index is its place in the order of registration.
    static void Register(std::string name, std::function<void()> builder);
    static std::vector<std::string> Names();
    // At the end of this frame the old scene is destroyed and the new one built whole, then woken. A second request
    // while one is pending is ignored.
    static void Load(const std::string& name);
    static bool IsLoadPending();
    static const std::string& ActiveName();
    // Raised after a loaded scene has woken.
    static Signal<>& OnLoaded();

    // Runs a builder; the components that it adds wake only when the outermost build is over, so it can wire them
    // to each other first. Returns what the builder returns.
    template <class Builder>
    static auto Build(Builder&& builder) {
        const BuildScope scope;
        return builder();
    }

    static const std::vector<Shared<SceneObject>>& Roots() { return RootList(); }
    // These walk the whole scene: keep the result rather than asking every frame.
    template <class T>
    static Ref<T> FindComponent() {
        for (const auto& root : Roots()) {
            if (auto found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        std::vector<Ref<T>> all;
        for (const auto& root : Roots()) root->CollectComponents(all);
        return all;
    }
    static Ref<SceneObject> FindObject(std::string_view name);

    // The steps of a frame, in order. Only the engine calls them.
    static void Update();
    static void LateUpdate();
    static void EndFrame();
    // Destroys every object at once, the persistent ones too.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    struct BuildScope {
        BuildScope();
        ~BuildScope();
    };

    static std::vector<Shared<SceneObject>>& RootList();
    static void Admit(const Shared<Component>& component);
    static void QueueStart(Component* component);
    static void Doom(Component* component);
    static void Doom(SceneObject* object);
    static void StartNewcomers();
    static void DestroyDoomed();
    static void Retire(Component& component);
    static void Release(SceneObject& object);
    static void DestroyRoots(bool persistentToo);
};
