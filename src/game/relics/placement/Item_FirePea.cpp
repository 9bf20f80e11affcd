/*
 * Watches the buff layers of friendly plants and answers a rise in power with two layers of
 * temporary power. Plants are hooked when the relic is gained or when they are placed, and let go
 * when they die or the relic is lost.
 */
#include "game/buffs/attack/Buff_Power.h"
#include "game/relics/CardWatches.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant on the board that gains power also gains power for this turn.
class Item_FirePea final : public Relic {
    static constexpr int kTempPower = 2;

    void OnAdd() override {
        Listen<GameEventMessage::OnCardDisplay>(&Item_FirePea::OnPlaced);
        Listen<GameEventMessage::OnCardKilled>(&Item_FirePea::OnKilled);
        for (const auto& driver : FriendsOnBoard()) Register(driver->Card());
    }

    void OnRemove() override {
        Relic::OnRemove();
        listeners.Clear();
    }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) { Register(message->targetCard); }
    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) { listeners.Remove(message->deadCard); }

    void Register(const Shared<Card>& card) {
        // A second hook on the same card would give 4 layers for one gain instead of 2.
        if (!IsPlant(card) || listeners.Has(card)) return;
        const auto onLayerChange = [this, plant = Ref<Card>(card)](CardBuff& buff, int oldLayer, int newLayer) {
            // Losing layers earns nothing, and going from 1 to 4 earns the same 2 as going from 1
            // to 2. `typeid` matches the exact class, so a subclass of `Buff_Power` does not
            // count.
            if (newLayer <= oldLayer || typeid(buff) != typeid(Cards::Buff::Buff_Power)) return;
            plant->SkillManager->AddCardBuff("TempPower", kTempPower);
            TriggerEffectFeedback();
        };
        card->SkillManager->OnBuffLayerChange.Add({listeners.Add(card), onLayerChange});
    }

    CardWatches listeners;
};
REGISTER_RELIC(Item_FirePea);

} // namespace Game::ITEM::Logic
