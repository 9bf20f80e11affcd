#pragma once
// A named node of the scene with a transform and components. Its parent owns it (the Scene owns the roots) and it
// owns its components; everyone else holds a Ref.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class SceneObject final : public Tracked {
public:
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    Ref<SceneObject> CreateChild(std::string childName, Vec3 localPosition = Vec3(0));

    // Asked for now, done at the end of the frame, children included.
    void Destroy();
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    // Makes this a root that outlives scene loads.
    void KeepAcrossScenes();

    std::string name;
    Layer layer = Layer::Default;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components. The lookups also accept interfaces; those through children include inactive ones.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        const auto component = MakeShared<T>(std::forward<Args>(args)...);
        using Inherited = void (Component::*)();
        component->updates_ = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        component->lateUpdates_ = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        Attach(component);
        return component;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        CollectComponents(all);
        return all;
    }
    // The live list, for engine passes that change nothing while they walk it.
    const std::vector<Shared<Component>>& ComponentList() const { return components_; }

    // Hierarchy.
    Ref<SceneObject> Parent() const { return parent_; }
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPose = true);
    // A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
    // The live list, for engine passes that change nothing while they walk it.
    const std::vector<Shared<SceneObject>>& ChildList() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // The first descendant of that name, depth first.
    Ref<SceneObject> Find(std::string_view descendantName) const;
    // True for the object itself too.
    bool IsInside(const Ref<SceneObject>& ancestor) const;
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const;

private:
    friend class Scene;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        for (const auto& child : children_) child->CollectComponents(all);
    }

    void Attach(const Shared<Component>& component);
    std::vector<Shared<SceneObject>>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    SceneObject* parent_ = nullptr;
    std::vector<Shared<SceneObject>> children_;
    std::vector<Shared<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    bool persistent_ = false;
};

// Destroys the object at the end of the frame; none is fine.
inline void Destroy(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
}
