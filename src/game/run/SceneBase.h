#pragma once
// The base of every room of a run. A room is an object that the SceneSwitcher makes from a template and owns; the
// template's builder furnishes the root that it is given and adds the room's component to it:
//   REGISTER_ROOM(SceneType::Store, BuildStore);

#include "engine/scene/SceneObject.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/services/definitions/GameEnums.h"

#define REGISTER_ROOM(type, ...) REGISTER_TEMPLATE(SceneBase::TemplateName(type), __VA_ARGS__)

class TransitionAnimator;

class SceneBase : public Component {
public:
    static std::string TemplateName(SceneType type) { return "Room/" + EnumName(type); }

    // In a switch: the old room's OnBeginExit to its end, the new room's OnBeginEnter (where a saving room saves), the
    // turn of the table, the old room's OnExit, the new room's OnEnter.
    virtual Routine OnBeginExit() = 0;
    virtual Routine OnBeginEnter() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    // A subclass that overrides it calls this one too.
    void Awake() override { TryGetChildAnimationAnimator(); }

    // Collects the room's animated props anew, and hides them.
    void TryGetChildAnimationAnimator();
    void ChildObjectEnterAnimation() const;
    void ChildObjectExitAnimation() const;

    const Ref<SceneObject>& GetGroundObject() const { return ground; }

    // What lies flat on the table and turns over with it. It stands unrotated.
    Ref<SceneObject> ground;

private:
    std::vector<Ref<TransitionAnimator>> allChildTransitionAnimator;
};
