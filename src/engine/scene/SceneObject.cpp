/*
 * Maintains the tree of objects, their active state and their transforms. Active state is pushed
 * down: RefreshActive settles the flags of a subtree, then lets the components react. World
 * matrices are worked out on demand: a setter marks the subtree as moved, and WorldMatrix rebuilds
 * a marked node from its parent's matrix. Siblings finds the list that owns an object through
 * parent_, so code that moves an object between lists must mind when parent_ changes.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/FramePacing.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"

namespace {

// An axis scaled to nothing cannot be undone; it reads as 0 rather than as infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const auto object = MakeShared<SceneObject>();
    object->name = std::move(name);
    object->parent_ = parent.Get();
    // Under an inactive parent it starts out inactive, so components added to it do not wake.
    if (parent) object->activeInHierarchy_ = parent->activeInHierarchy_;
    object->Siblings().push_back(object);
    FramePacing::Changed();
    return object;
}

Ref<SceneObject> SceneObject::CreateChild(std::string childName, Vec3 localPosition) {
    Ref<SceneObject> child = Create(std::move(childName), this);
    child->localPosition_ = localPosition;
    return child;
}

void SceneObject::Destroy() {
    if (std::exchange(doomed_, true)) return;
    Scene::Doom(this);
    FramePacing::Changed();
}

void SceneObject::KeepAcrossScenes() {
    // Scene checks persistent_ on roots alone, so the object has to become one.
    SetParent(nullptr);
    persistent_ = true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ != active) FramePacing::Changed();
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::Attach(const Shared<Component>& component) {
    component->object_ = this;
    components_.push_back(component);
    // By now the component knows its object and is in the list, so OnAttached can use both. Admit
    // comes last because it may wake the component.
    component->OnAttached();
    Scene::Admit(component);
}

void SceneObject::RefreshActive() {
    // Every flag is settled before any component hears of it.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const Ref<Component>& component : affected) {
        // Refresh leaves routines running, as it must for a component that is merely disabled. The
        // flag is read afresh, since a component called earlier in this loop may have changed it.
        if (!component->object_->activeInHierarchy_) component->StopAllRoutines();
        component->Refresh();
    }
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Nothing below can differ either, so the walk stops. A child switched off by itself stays
    // inactive when its parent returns, and its subtree is not visited.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (const auto& child : children_) child->SpreadActive(affected);
}

std::vector<Shared<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::RootList();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPose) {
    if (parent.Get() == parent_ || !IsAlive()) return;
    // A loop in the tree would make every walk up through parent_ endless.
    if (parent && parent->IsInside(this)) throw std::logic_error(name + " cannot be put inside itself");
    // The pose is derived through parent_, so it must be read before that changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Holds the object while it is in neither list, since the lists are its owners.
    const auto self = SharedFrom(this);
    RemoveFirst(Siblings(), self);
    parent_ = parent.Get();
    Siblings().push_back(self);
    // Needed even when the pose is kept: the setters below return early if the local values happen
    // to be equal, and the cached matrix would still be the one under the old parent.
    MarkMoved();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 3 becomes a local scale of 2.
        SetLocalScale(parent_ ? Unscale(scale, parent_->WorldScale()) : scale);
    }
    for (const auto& component : components_) component->OnRearranged(keepWorldPose);
    RefreshActive();
}

Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child;
        if (auto found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsInside(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (parent_ && parent_->IsInside(ancestor));
}

void SceneObject::DestroyChildren() {
    // Destroy only queues, so children_ stays as it is during the walk.
    for (const auto& child : children_) child->Destroy();
}

int SceneObject::SiblingIndex() const { return IndexOf(Siblings(), shared_from_this()); }

void SceneObject::SetSiblingIndex(int index) {
    const auto self = SharedFrom(this);
    auto& siblings = Siblings();
    // Clamped after the removal: among 4 siblings, an index of 4 or more becomes 3, the last
    // place.
    if (RemoveFirst(siblings, self)) siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), self);
    FramePacing::Changed();
    for (const auto& component : components_) component->OnRearranged(false);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(Count(Siblings())); }

void SceneObject::SetLocalPosition(Vec3 position) {
    // Many put an object where it already is, every frame.
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Unit length is what lets conjugate stand in for the inverse in SetRotation and
    // InverseTransformPoint.
    rotation = glm::normalize(rotation);
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Cancels the parent's rotation, so that multiplying by it again in Rotation gives the one
    // asked for.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the outermost transform first, then this object's position, rotation and scale. With
    // position 10, scale 2 and no rotation, 14 becomes 4 and then 2.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scales the columns, so that a point is scaled along the object's own axes before it is
        // rotated.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        // Asking the parent clears its mark first, so no unmarked object is left below a marked
        // one. MarkMoved relies on that when it stops early.
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        moved_ = false;
    }
    return worldMatrix_;
}

void SceneObject::MarkMoved() {
    // A move shows in the next frame, even of an object already marked.
    FramePacing::Changed();
    // The children of a moved object are always marked too, so the walk can stop at the first marked one.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}
