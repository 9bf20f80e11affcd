/*
 * Gives the base class a pool and a budget curve, from which it queues a wave at each turn end,
 * and uses its kill hook to win the battle when Boss1 dies.
 */
#include "framework/registry/ComponentClass.h"
#include "game/battle/BattleManager.h"
#include "game/battle/waves/SpecialLevelDesign.h"
#include "game/cards/Card.h"

// The court's boss battle: the waves keep coming until the boss dies.
class CourtBossFightLevelDesign final : public SpecialLevelDesign {
public:
    void Start() override {
        using enum CardType;
        InitSummonGenerator({NormalZombie, Zombie_Conehead, Zombie_Buckethead, Zombie_PoleVaulting, WeedkillerZombie,
                             VagrantZombie, Zombie_Crazy, ClownZombie},
                            Curve({{0, 8}, {3, 14}, {6, 17}, {10, 30}, {30, 50}}));
    }

private:
    void OnCardKilled(Shared<GameEventMessage::OnCardKilled> message) override {
        // A kill message may carry no card, so the pointer is tested before its data is read.
        if (message->deadCard && message->deadCard->cardData->CardType == CardType::Boss1) {
            BattleManager::Instance()->WinTheGame();
        }
    }
};

REGISTER_COMPONENT(CourtBossFightLevelDesign);
