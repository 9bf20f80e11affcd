#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits an enemy, the harder the more plants have died in this battle, whichever pile the card was in.
class U_DeathScythe final : public PlayedOnEnemy {
    using OnCardKilled = GameEventMessage::OnCardKilled;

    void OnCardBind() override { EventMgr::AddListener<OnCardKilled>({this, &U_DeathScythe::OnCardDeath}); }
    void OnCardDisbind() override { EventMgr::RemoveListener<OnCardKilled>({this, &U_DeathScythe::OnCardDeath}); }

    void OnCardDeath(Shared<OnCardKilled> message) {
        const auto& dead = message->deadCardDriver;
        if (dead && dead->Data().IsFriendlyCreature()) SetVal("damage", GetVal("damage") + 1);
    }

    Routine HandleExecute() override {
        PlaySoundAt("bonk", targetCardDriver->Position());
        SkillHit(targetCardDriver, GetVal("damage"));
        co_await Seconds(0.4f);
    }
};
REGISTER_USAGE(U_DeathScythe);

} // namespace Game::Cards::Usage
