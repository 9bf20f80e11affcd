#pragma once
// "Freeze": the card skips its turn and takes double damage from skills. It owns the ice on its card.

#include "engine/scene/SceneObject.h"
#include "game/buffs/control/TurnSkippingBuff.h"

namespace Game::Cards::Buff {

class Buff_Freeze final : public TurnSkippingBuff {
public:
    Buff_Freeze() : TurnSkippingBuff("冻结", Color::Hex(0x8adaf0)) {}
    void OnAdd() override;
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override { Destroy(effect_); }

private:
    Routine BeforeHurt(Shared<AttackData> attack, Ref<CardDriver> self);

    Ref<SceneObject> effect_;
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Freeze;
