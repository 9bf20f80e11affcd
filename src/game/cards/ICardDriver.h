#pragma once
// Anything that can strike or be hurt.

#include "engine/core/Math.h"
#include "game/cards/AttackData.h"

class SceneObject;

class ICardDriver {
public:
    virtual const Shared<::Card>& Card() const = 0;
    virtual bool IsDead() const = 0;
    virtual Ref<SceneObject> Transform() const = 0;
    virtual Vec3 Position() const = 0;
    virtual bool IsResolvingHurt() const = 0;
    virtual void Init(Shared<::Card> card) = 0;
    // These start the hit and return at its first wait.
    virtual void Hurt(int damage, CardCallback onKill = nullptr) = 0;
    virtual void Hurt(Shared<AttackData> attack) = 0;

protected:
    ~ICardDriver() = default;
};
