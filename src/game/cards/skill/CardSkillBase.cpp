/*
 * Gives skills their shared plumbing: the link to card and asset, the info shown to the player,
 * and access to the carrier. Init must run before the accessors are used, since Data and Skills
 * dereference the card unchecked, while Driver and IsOnBoard also cope with having none.
 */
#include "game/cards/skill/CardSkillBase.h"

#include "engine/render/Sprite.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CardSkillManager.h"

namespace Game::Cards::Skill {

void CardSkillBase::Init(Ref<Card> owner, Shared<CardSkillSO> skillSo) {
    card = std::move(owner);
    SkillSO = std::move(skillSo);
}

Shared<CardSkillInfo> CardSkillBase::GetCardSkillInfo() {
    // The asset is tested first because the default ShouldHideInfo reads it.
    if (!SkillSO || ShouldHideInfo()) return nullptr;
    return MakeShared<CardSkillInfo>(*SkillSO, Counter(),
                                     [this](const std::string& token) { return ResolveDescriptionToken(token); });
}

std::optional<std::string> CardSkillBase::ResolveDescriptionToken(const std::string& token) const {
    const auto counter = token == "counter" ? Counter() : std::nullopt;
    return counter ? std::optional(std::to_string(*counter)) : std::nullopt;
}

Shared<Sprite> CardSkillBase::Icon() const { return Sprite::Find(SkillSO->Icon); }

void CardSkillBase::SetText(const std::string& key, const std::string& text) {
    SkillSO->Attribute.ModifyAttribute(key, text);
    // Values can be set before the card has a manager; then there is nobody to notify.
    if (card && card->SkillManager) Skills().NotifySkillDataChanged();
}

CardData& CardSkillBase::Data() const { return *card->cardData; }

CardSkillManager& CardSkillBase::Skills() const { return *card->SkillManager; }

Ref<CardDriver> CardSkillBase::Driver() const { return card ? card->Driver() : nullptr; }

bool CardSkillBase::IsOnBoard() const { return ::IsOnBoard(Driver()); }

void CardSkillBase::Detach() {
    // The lookup is by class, so the identity check keeps an unattached instance from removing the
    // attached skill of its class.
    if (card && Skills().Find(typeid(*this)).get() == this) Skills().RemoveSkill(typeid(*this));
}

} // namespace Game::Cards::Skill
