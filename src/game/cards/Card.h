#pragma once
// A card in play or on show, made by CardFactory. It owns its usage, skills and describer, shares its data with
// whoever handed that in, and is bound to at most one object on the table.

#include <string>

#include "framework/cmd/CoroutineEvent.h"
#include "framework/cmd/PrioritizedCoroutineEvent.h"
#include "game/cards/AttackData.h"
#include "game/cards/CardData.h"

namespace Game::Cards {

class Card final : public Tracked {
public:
    explicit Card(Shared<CardData> data) : cardData(std::move(data)) {}
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;
    ~Card() override;

    // Builds the usage, the skills and the describer. Only the factory calls it.
    void Init();

    // None for a type without a definition.
    Shared<const CardConfig> Config() const;
    bool IsBoss() const;
    bool IsEnemy() const { return cardData->IsEnemy; }
    bool IsTheSameForce(const Card& other) const { return IsEnemy() == other.IsEnemy(); }
    // By the number of its type, whatever its side.
    bool IsPlantCard() const;
    const std::string& ToString() const { return cardData->CardName; }

    // The card's object in the hand or on the board, or none.
    const Ref<CardDriver>& Driver() const { return driver_; }
    void SetDriver(const Ref<CardDriver>& driver);
    // Does nothing unless it is the bound one.
    void UnBindDriver(Ref<CardDriver> driverToUnbind);

    const Shared<CardData> cardData;
    // None for a card that cannot be played.
    Shared<CardUsage> Usage;
    Shared<CardSkillManager> SkillManager;
    Shared<CardDescriber> describer;

    // Before armour and health change; listeners may edit the hit.
    PrioritizedCoroutineEvent<Shared<AttackData>, Ref<CardDriver>> OnHurt;
    // The record names only the killer.
    CoroutineEvent<Shared<AttackData>, Ref<CardDriver>> OnDead;
    // A hit took the last armour and the card survived.
    CoroutineEvent<Ref<CardDriver>> OnShieldBreak;

private:
    Ref<CardDriver> driver_;
};

} // namespace Game::Cards
