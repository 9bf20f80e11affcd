// How a CardDriver dies, leaves play and is torn down.

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/EventMgr.h"
#include "game/battle/CardGrid.h"
#include "game/battle/HandManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/PileRouting.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CardView.h"

namespace {

constexpr float kDeathAnimationTime = 1.3f;

} // namespace

Routine CardDriver::OnDeadCoroutine(Ref<ICardDriver> attacker) {
    if (cardStateType != CardStateType::Battle || isDead_ || !IsAlive()) co_return;
    isDead_ = true;
    // On its own host, so that the death is completed even if the killer is destroyed meanwhile.
    co_await StartRoutine(Die(attacker));
}

Routine CardDriver::Die(Ref<ICardDriver> attacker) {
    for (const auto& skill : Skills().GetSkillList()) {
        if (skill->IsAlive()) co_await skill->OnCardKilled(this);
    }
    co_await card_->OnDead.Invoke(MakeShared<AttackData>(AttackData{.attacker = attacker}), this);
    StartRoutine(DestroySelf(DieWithAnimation));
}

Routine CardDriver::DestroySelf(bool withAnimation) {
    if (std::exchange(isLeaving_, true) || !IsAlive()) co_return;
    const ScopeExit gone([this] { Destroy(Object()); });
    // While it fades, the pointer belongs to whatever takes its place.
    Object()->Get<Collider>()->SetEnabled(false);

    const bool fliesToPile = RouteLeavingCard(card_, Position());
    if (cardStateType == CardStateType::InHand) {
        if (const auto hand = HandManager::Instance()) {
            hand->DepartCard(card_, true);
        } else {
            Log::Error("handmanager is null");
        }
    }
    cardStateType = CardStateType::Dead;
    EventMgr::Trigger(GameEventMessage::OnCardKilled{.deadCard = card_, .deadCardDriver = this});
    LeaveCell();
    cardStateType = CardStateType::Dead; // the cell has reset it

    if (withAnimation && !fliesToPile) {
        view_->PlayDeathAnimation();
        co_await Seconds(kDeathAnimationTime);
    }
}

Ref<CardDriver> CardDriver::ReplaceAs(Shared<::Card> card) {
    const Ref<CardGrid> cell = targetGrid_;
    if (!cell) return nullptr;
    isLeaving_ = true;
    LeaveCell();
    const auto product =
        CardFactory::CreateCardAtGrid(card, cell->Row, cell->Col, card->IsEnemy(), OnCardDisplayPlacementType::Fusion);
    if (product) product->CardView()->Flash(Colors::kWhite, 0.1f, 0.2f, 0.2f);
    Object()->Destroy();
    return product;
}

void CardDriver::LeaveCell() {
    if (targetGrid_ && targetGrid_->GetCardDriver() == this) targetGrid_->RemoveCard();
}

void CardDriver::OnDestroy() {
    hurtMoveTween_.Kill();
    onDriverDestry_.Invoke();
    // The card may have been dealt again while this object was still fading; it is then another's to look after.
    if (card_ && card_->Driver() == this) {
        Skills().OnBuffLayerChange.RemoveOwnedBy(this);
        Skills().RemoveAllBuff();
        card_->UnBindDriver(this);
    }
    LeaveCell();
}
