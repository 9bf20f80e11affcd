#include "game/battle/DeckManager.h"
#include "game/buffs/control/Buff_OctAttach.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Kills a plant and puts a stronger copy of it on top of the draw pile.
class U_LuoyeGuiGen final : public PlayedOnFriendlyCreature {
    static constexpr float FlyStartDelay = 0.3f;

    Routine HandleExecute() override {
        const auto copy = CardFactory::CopyCard(targetCardDriver->Card());
        // Or the copy of a bound enemy would change sides once more, in the player's hand.
        copy->SkillManager->RemoveSkill<Buff_OctAttach>();
        copy->cardData->ActualDamage += GetVal("value");
        const Vec3 position = targetCardDriver->Position();
        // The plant's fall and the copy's flight go together: without the panel neither happens.
        if (const auto flights = CardTweenPanel::Instance()) {
            co_await targetCardDriver->OnDeadCoroutine();
            flights->CardEnterPileTween(copy, position, CardTweenPanel::DrawPilePos, FlyStartDelay);
            co_await Seconds(CardTweenPanel::GetCardEnterPileTweenTotalDuration(FlyStartDelay));
        }
        if (const auto deck = DeckManager::Instance()) deck->drawPile->PushCardFromBottom(copy);
    }
};
REGISTER_USAGE(U_LuoyeGuiGen);

} // namespace Game::Cards::Usage
