#pragma once
// What a card does when it is played. The card owns its usage, and the usage its own copy of the definition.
//
// Whoever lets the player aim a card drives the usage: OnEnterSelect, then OnSelectUpdate and the hover calls every
// frame, ExecuteAtTargetGrid on a click, and OnExit when the selection is over.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/CardUsageSO.h"

class CardGrid;
class SceneObject;

namespace Game::Cards::Usage {

class CardUsage : public Tracked {
public:
    // Called exactly once for each attempt: true when the card was played. A false report has cost nothing.
    using ExecuteEnd = Callback<void(bool)>;
    using PopConditionDelegate = std::function<bool(const CardConfig&)>;

    virtual Shared<CardSkillInfo> GetCardSkillInfo();
    virtual void Init(Ref<Card> owner, Shared<CardUsageSO> so);
    virtual void SetDriver(Ref<CardDriver> newDriver) { driver = std::move(newDriver); }
    void Disbind() { OnCardDisbind(); }

    virtual void OnEnterSelect() = 0;
    virtual Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) = 0;
    virtual void OnSelectUpdate() {}
    virtual void OnExit() {}
    // `collider` is the object under the pointer, which need not be a cell.
    virtual void OnGridEnter(const Ref<SceneObject>& collider) = 0;
    virtual void OnGridExit(const Ref<SceneObject>& collider) = 0;
    // Asked after a false report: true when that click chose the first of two targets.
    virtual bool ConsumeKeepSelectingAfterCurrentAttempt() { return false; }

    template <class T = int>
    T GetVal(const std::string& key) const {
        return Config->Attribute.GetAttributeValue<T>(key);
    }
    // Lasts for this card alone.
    template <class T>
    void SetVal(const std::string& key, const T& value) {
        Config->Attribute.ModifyAttribute(key, fmt::format("{}", value));
    }
    int GetPaidSunCost() const;
    // The sun paid for an X-cost card; 0 for any other.
    int GetXCostValue() const;

    // Takes a random matching definition out of the list; none when nothing matches.
    static Shared<const CardConfig> GetRandomFrom(std::vector<Shared<const CardConfig>>& list,
                                                  const PopConditionDelegate& isNeededCard);

    Shared<CardUsageSO> Config;

protected:
    // For usages that listen to messages for as long as they belong to a card.
    virtual void OnCardBind() {}
    virtual void OnCardDisbind() {}

    // Pays and announces the play, unless the card already stands on the board.
    void HandleCost();
    Routine KillOwner();
    // Pays, sends the card to its pile and runs the effect while holding the input handle.
    Routine SpendCardOn(Routine effect, std::string inputHandle);
    // The card standing on the cell, unless it is leaving play or is this usage's own.
    Ref<CardDriver> OtherCardOn(const Ref<CardGrid>& grid) const;

    Ref<Card> card;
    // None once a played skill card has gone to its pile, which is before its effect's first wait is over.
    Ref<CardDriver> driver;
};

} // namespace Game::Cards::Usage
