#pragma once
// The opponent as a target: a hit on it is seen and heard, but harms nothing. It owns the spot where the numbers rise.

#include "game/cards/ICardDriver.h"

class OpponentCardDriver final : public Tracked, public ICardDriver {
public:
    ~OpponentCardDriver() override;

    const Shared<::Card>& Card() const override { return card_; }
    bool IsDead() const override { return false; }
    // None before the first hit.
    Ref<SceneObject> Transform() const override { return transform_; }
    Vec3 Position() const override { return {0, 0, 0.29f}; }
    bool IsResolvingHurt() const override { return false; }
    void Init(Shared<::Card> card) override { card_ = std::move(card); }
    void Hurt(int damage, CardCallback onKill = nullptr) override;
    void Hurt(Shared<AttackData> attack) override { Hurt(attack->Damage); }

private:
    Shared<::Card> card_;
    Ref<SceneObject> transform_;
};
