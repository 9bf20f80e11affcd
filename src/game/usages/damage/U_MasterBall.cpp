#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits an enemy other than a boss. When that kills it, a card of its kind joins the deck for the rest of the run.
class U_MasterBall final : public PlayedOnCard {
    static constexpr int Damage = 5;
    static constexpr float kFlyStartDelay = 0.1f;

    bool IsTargetType(const Shared<Card>& target) override {
        return target->IsEnemy() && target->cardData->IsCreature() && !target->IsBoss();
    }

    Routine HandleExecute() override {
        SkillHit(targetCardDriver, Damage, &OnKillTarget);
        co_await Seconds(0.35f);
    }

    static void OnKillTarget(Ref<CardDriver> dead) {
        const auto config = dead->Card()->Config();
        const auto run = RogueManager::Instance();
        const Ref<Player> player = run ? run->GetPlayer() : nullptr;
        const auto deck = player ? player->Inventory() : nullptr;
        if (!config || !deck) return;
        deck->AddCard(config);
        if (const auto flights = CardTweenPanel::Instance()) {
            flights->CardEnterPileTween(dead->Card(), dead->Position(), CardTweenPanel::InventoryPilePos,
                                        kFlyStartDelay);
        }
    }
};
REGISTER_USAGE(U_MasterBall);

} // namespace Game::Cards::Usage
