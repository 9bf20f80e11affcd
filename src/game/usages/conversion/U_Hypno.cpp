#include "engine/scene/SceneObject.h"
#include "game/battle/DeckManager.h"
#include "game/battle/HandManager.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Takes an ordinary enemy into the hand, restored and on the player's side. It does not die on the way.
class U_Hypno final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override {
        return target->IsEnemy() && !target->IsBoss() && target->cardData->CardRarity != CardRarity::Epic;
    }

    Routine HandleExecute() override {
        if (!IsOnBoard(targetCardDriver)) co_return;
        const auto convert = targetCardDriver->Card();
        const Vec3 position = targetCardDriver->Position();
        targetCardDriver->TargetGrid()->RemoveCard();
        Destroy(targetCardDriver->Object());
        convert->UnBindDriver(targetCardDriver);
        convert->cardData->IsEnemy = false;
        DeckManager::Instance()->ResetReturnedUnitCardState(convert);

        const auto held = CardFactory::CreateCardDriver(convert);
        held->Object()->SetPosition(position);
        co_await HandManager::Instance()->JoinCardCoroutine(held);
    }
};
REGISTER_USAGE(U_Hypno);

} // namespace Game::Cards::Usage
