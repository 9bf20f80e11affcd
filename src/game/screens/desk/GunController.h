#pragma once
// Fires the gun on the desk, whose animator has a state "Fire".

#include "engine/tween/Animator.h"

class GunController final : public Component {
public:
    explicit GunController(const Ref<Animator>& animator) : aniamtor(animator) {}

    void Fire() { aniamtor->Play("Fire"); }

private:
    Ref<Animator> aniamtor;
};
