/*
 * Holds what usages have in common: binding to a card, paying for it and running its effect.
 * HandleCost records the sun paid in the card's data, where GetPaidSunCost and GetXCostValue read
 * it later. SpendCardOn ties payment, the card's removal and the effect together in that order.
 */
#include "game/cards/usage/CardUsage.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "framework/event/EventMgr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardGrid.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/description/CardSkillInfo.h"
#include "game/services/input/MyInput.h"

namespace Game::Cards::Usage {

Shared<CardSkillInfo> CardUsage::GetCardSkillInfo() { return Config ? MakeShared<CardSkillInfo>(*Config) : nullptr; }

void CardUsage::Init(Ref<Card> owner, Shared<CardUsageSO> so) {
    Config = std::move(so);
    card = std::move(owner);
    // Runs last, so that the hook can already use both the definition and the card.
    if (card) OnCardBind();
}

int CardUsage::GetPaidSunCost() const { return card && card->cardData ? card->cardData->LastPaidSunCost : 0; }

int CardUsage::GetXCostValue() const {
    return card && card->cardData && card->cardData->IsXCost ? std::max(0, GetPaidSunCost()) : 0;
}

Shared<const CardConfig> CardUsage::GetRandomFrom(std::vector<Shared<const CardConfig>>& list,
                                                  const PopConditionDelegate& isNeededCard) {
    const auto matches = Filtered(list, [&](const auto& config) { return isNeededCard(*config); });
    if (matches.empty()) return nullptr;
    auto picked = Random().Pick(matches);
    // The pick leaves the caller's own list, so repeated calls draw without replacement.
    RemoveFirst(list, picked);
    return picked;
}

void CardUsage::HandleCost() {
    if (driver && driver->cardStateType == CardStateType::Battle) return;
    if (const auto battle = BattleManager::Instance()) {
        CardData& data = *card->cardData;
        // An X-cost card takes all the sun there is: with 7 sun it records and pays 7, while a
        // card that costs 3 pays 3. Outside a battle nothing is paid, but the play is still
        // announced.
        data.LastPaidSunCost = data.IsXCost ? std::max(0, battle->GetSunCount()) : data.SunCost();
        battle->AddSunCount(-data.LastPaidSunCost);
    }
    EventMgr::Trigger(GameEventMessage::OnCardUsed{.usedCard = card.Pin(), .usedDriver = driver});
}

Routine CardUsage::KillOwner() {
    if (driver) co_await driver->DestroySelf(true);
}

Routine CardUsage::SpendCardOn(Routine effect, std::string inputHandle) {
    // The card owns this usage, so pinning it keeps both alive until the effect is over.
    const auto played = card.Pin();
    // Must precede KillOwner, because it reads the driver's state and passes the driver on in its
    // message.
    HandleCost();
    MyInput::Handle(inputHandle);
    // Returns the handle even if the routine is destroyed halfway through the effect.
    const ScopeExit giveBack([&inputHandle] { MyInput::ReturnHandle(inputHandle); });
    BattleManager::StartBattleRoutine(KillOwner());
    co_await effect;
}

Ref<CardDriver> CardUsage::OtherCardOn(const Ref<CardGrid>& grid) const {
    const Ref<CardDriver> occupant = grid ? grid->GetCardDriver() : nullptr;
    return IsOnBoard(occupant) && occupant->Card().get() != card.Get() ? occupant : nullptr;
}

} // namespace Game::Cards::Usage
