#pragma once
// Sends a burst of coins to the money counter whenever the player gains money. The coins are its children, and it
// reuses them.

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/services/messages/EventDefine_Game.h"

class CoinFlyItem;

class MoneyTweenAnimation final : public Component {
public:
    // On a canvas of its own, above the panels.
    static Ref<MoneyTweenAnimation> Build(const Ref<SceneObject>& counter);

    static int CalculateVisualCoinCount(int money);
    static float CalculateEmissionDuration(int money, int coins);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> flyStartPos;
    Ref<SceneObject> flyTargetPos;

private:
    Routine OnGainMoney(Shared<EventDefine_Game::OnPlayerGainMoney> message);
    Ref<CoinFlyItem> CreateCoin() const;
    void SpawnAndPlayCoin();
    void ReleaseCoin(const Ref<CoinFlyItem>& coin);
    void TryPlayCoinAudio();

    std::vector<Ref<CoinFlyItem>> idleCoins_;
    double lastCoinAudioTime_ = -999;
};
