#include "game/buffs/defence/ShieldBuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// A shield that lasts until it is used up. Its card's comings and goings are logged, since a shield that outlives
// its card's object, or misses one, is hard to see.
class Buff_Buffer final : public ShieldBuff {
    void OnDriverBind(Ref<CardDriver> self) override {
        Log::Info("driverBind{}", self->Object()->name);
        ShieldBuff::OnDriverBind(self);
    }

    void OnDriverDisBind(Ref<CardDriver> self) override {
        Log::Info("driverDisBind{}", self->Object()->name);
        ShieldBuff::OnDriverDisBind(self);
    }
};
REGISTER_BUFF(Buff_Buffer);

} // namespace Game::Cards::Buff
