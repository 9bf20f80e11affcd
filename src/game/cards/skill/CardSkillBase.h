#pragma once
// The base of every skill, tag and buff. The card's skill manager owns it, and it owns its copy of its asset.
//
// Callbacks made with `this` end when the skill is detached or its card is dropped, so a listener need not be removed
// for that. OnAdd also runs on the short-lived cards of tooltips and deck lists, which have no object: a listener of a
// game-wide message should first ask IsOnBoard().

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/cards/description/CardSkillInfo.h"
#include "game/services/definitions/CardSkillSO.h"

namespace Game::Cards::Skill {

class CardSkillBase : public Tracked, public ICardSkillInfo {
public:
    void Init(Ref<Card> owner, Shared<CardSkillSO> skillSo);

    virtual void OnAdd() {}
    virtual void OnRemove() {}
    // The card has got, or is losing, its object in the hand or on the board.
    virtual void OnDriverBind(Ref<CardDriver> self) {}
    virtual void OnDriverDisBind(Ref<CardDriver> self) {}
    // The card has entered the board.
    virtual Routine OnCardDisplay(Ref<CardDriver> self) { return nullptr; }
    // The card's turn; its skills act by priority, highest first.
    virtual Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) { return nullptr; }
    // The card has survived a hit.
    virtual Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver> self) { return nullptr; }
    // The card has died, and still stands on its cell.
    virtual Routine OnCardKilled(Ref<CardDriver> self) { return nullptr; }

    Shared<CardSkillInfo> GetCardSkillInfo() override;
    virtual bool ShouldHideInfo() const { return SkillSO->ShouldHideInfo; }
    // A number shown with the name, and as {counter} in the description.
    virtual std::optional<int> Counter() const { return std::nullopt; }
    virtual std::optional<std::string> ResolveDescriptionToken(const std::string& token) const;
    virtual float GetWaitTime() const { return 0.2f; }

    int Priority() const { return SkillSO->Priority; }
    bool ShouldHideICon() const { return SkillSO->ShouldHideIcon; }
    Shared<Sprite> Icon() const;

    template <class T = int>
    T GetVal(const std::string& key) const {
        return SkillSO->Attribute.GetAttributeValue<T>(key);
    }
    // Changes a key that the asset lists, for this card alone and until it is dropped.
    template <class T>
    void SetVal(const std::string& key, const T& value) {
        SetText(key, fmt::format("{}", value));
    }

    // The carrier: its data, its skills, and its object or none.
    CardData& Data() const;
    CardSkillManager& Skills() const;
    Ref<CardDriver> Driver() const;
    // Whether the carrier stands alive on a cell.
    bool IsOnBoard() const;
    // Takes this skill off its card at once. The running hook may go on to its end.
    void Detach();

    Ref<Card> card;
    Shared<CardSkillSO> SkillSO;

private:
    friend class Buff::CardSkillManager;

    void SetText(const std::string& key, const std::string& text);
};

} // namespace Game::Cards::Skill
