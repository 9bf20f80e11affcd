// The authoring rules of skills, buffs and usages: what their classes expect of their assets and of the cards that
// carry them, and an icon for each skill that shows one.

#include "drive/validate/Validation.h"
#include "framework/registry/BehaviourClass.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/cards/skill/CS_Move.h"
#include "game/cards/skill/CardBuff.h"
#include "game/cards/skill/CardSkillUtils.h"
#include "game/cards/usage/CardUsage.h"
#include "game/services/definitions/CardConfig.h"
#include "game/skills/common/OnBlockSkill.h"
#include "game/skills/common/OnHitSkill.h"

namespace {

using namespace Game::Cards::Skill;
using Skills = std::vector<Shared<CardSkillSO>>;

// One attribute key that an asset must carry when its ScriptObject is className. A class with
// several keys has several entries.
struct Parameter {
    std::string_view className;
    std::string_view key;
};
// Listed from the sources at build time.
constexpr Parameter kParameters[] = {
#include "ClassParameters.inc"
};
// The value under these keys is the name of a skill asset, so it is checked against the loaded
// skills.
constexpr std::array kParametersThatNameASkill{"NewSkill", "Buff"};

// Besides the classes that derive from OnHitSkill and OnBlockSkill.
constexpr std::array kAttackHooks{"CS_Scissor", "CS_ThreeAttack", "CS_Crazy", "CS_Hunger"};
constexpr std::array kMoveHooks{"CS_MoveSlow", "CS_FootballZombie"};
// Each of these must outrank every attack and every move in priority.
constexpr std::array kTurnStoppers{"Buff_Freeze", "Buff_Stun", "Buff_OctAttach"};
constexpr std::array kWithoutEffect{"CS_JuJi", "CS_PenetrateAttack", "CS_Hunter"};
// Card types numbered from here up are held to the rule that an enemy has a sun cost.
constexpr int kFirstEnemyType = 1000;

// False when the class of the asset is not known, so callers need no null check of their own.
template <class Base>
bool Is(const CardSkillSO& skill) {
    return skill.SkillType() && skill.SkillType()->Is<Base>();
}

bool HasSkillNamed(const Skills& skills, std::string_view name) {
    return std::ranges::any_of(skills, [&](const auto& skill) { return skill->name == name; });
}

// Classes are matched by their exact name, so a key listed for a base class is not asked of assets
// of a derived one.
template <class Asset>
void CheckParameters(Validation& validation, const Asset& asset) {
    for (const auto& [className, key] : kParameters) {
        if (className != asset.ScriptObject) continue;
        validation.Require(asset, asset.Attribute.HasAttribute(key), "Attribute: {} needs '{}'", className, key);
    }
}

// A token that the class fills in itself, such as a count that it keeps. It is asked without a card.
bool ResolvesItself(const CardSkillSO& skill, std::string_view token) {
    const auto instance = skill.SkillType() ? CardSkillUtils::CreateCardSkill(skill, nullptr) : nullptr;
    return instance && instance->ResolveDescriptionToken(std::string(token)).has_value();
}
// Lets the token check below serve usages as well as skills: a usage has no tokens of its own
// making.
bool ResolvesItself(const CardUsageSO&, std::string_view) { return false; }

// The text rules see to it that a card or relic token names one.
template <class Asset>
void CheckTokens(Validation& validation, const Asset& asset, std::string_view text, const Skills& skills,
                 bool hasLayers) {
    // Each pass cuts the text just after an opening brace, so the next search starts inside the
    // token. From "Deal {damage} now" the text left is "damage} now", 11 characters, and the token
    // is "damage", 6 characters.
    for (auto start = text.find('{'); start != text.npos; start = text.find('{')) {
        text.remove_prefix(start + 1);
        const std::string_view token = text.substr(0, text.find('}'));
        // A token may end in a star when it names a skill: ends_with counts as 1 or 0, so "Abc*"
        // is looked up as "Abc". The attribute lookup and the class itself get the token with its
        // star.
        const bool isFilled = token.starts_with("CardType.") || token.starts_with("ItemType.") ||
                              asset.Attribute.HasAttribute(token) || (hasLayers && token == "layer") ||
                              HasSkillNamed(skills, token.substr(0, token.size() - token.ends_with('*'))) ||
                              ResolvesItself(asset, token);
        // Without a closing brace the token runs to the end of the text and equals it in length,
        // so it fails even when its name is known.
        validation.Require(asset, isFilled && token.size() < text.size(), "the description would show {{{}}}", token);
    }
}

// Priorities are compared strictly, so a tie fails: a turn stopper at 10 is reported against an
// attack at 10. Skills of other classes return at once and may have any priority.
void CheckPriority(Validation& validation, const CardSkillSO& skill, const Skills& skills) {
    const bool stopsTheTurn = Contains(kTurnStoppers, skill.ScriptObject);
    if (!stopsTheTurn && skill.ScriptObject != "CS_MoveSlow" && skill.ScriptObject != "CS_Crazy") return;
    for (const auto& other : skills) {
        // CS_MoveSlow is measured against moves alone; the turn stoppers and CS_Crazy are measured
        // against attacks as well.
        if (!Is<CS_Move>(*other) && !(Is<CS_Attack>(*other) && skill.ScriptObject != "CS_MoveSlow")) continue;
        if (skill.ScriptObject == "CS_Crazy") {
            validation.Require(skill, skill.Priority < other->Priority, "Priority: must be below that of {}",
                               other->name);
        } else {
            validation.Require(skill, skill.Priority > other->Priority, "Priority: must be above that of {}",
                               other->name);
        }
    }
}

void CheckSkillAssets(Validation& validation) {
    const auto skills = validation.All<CardSkillSO>();
    for (const auto& skill : skills) {
        CheckParameters(validation, *skill);
        CheckTokens(validation, *skill, skill->SkillDescriptionFormat, skills, skill->IsBuff);
        CheckPriority(validation, *skill, skills);
        // An asset whose class is not known is passed over here, since there is nothing to compare
        // the flag with.
        validation.Require(*skill, !skill->SkillType() || skill->IsBuff == Is<CardBuff>(*skill),
                           "IsBuff: does not match the class");
        for (const char* key : kParametersThatNameASkill) {
            std::string name;
            skill->Attribute.TryGetAttributeValue(key, name);
            // The key is optional: the name starts out empty, and an empty name passes.
            validation.Require(*skill, name.empty() || HasSkillNamed(skills, name), "{}: there is no skill '{}'", key,
                               name);
        }
    }
    for (const auto& usage : validation.All<CardUsageSO>()) {
        CheckParameters(validation, *usage);
        CheckTokens(validation, *usage, usage->DescriptionFormat, skills, false);
    }
}
REGISTER_RULES(CheckSkillAssets);

// Skills of one name are one skill at other strengths, and share their icon; no other two do.
void CheckSkillIcons(Validation& validation) {
    // Holds one skill for each name that shows an icon, so that strengths of one skill do not
    // clash over the picture they share.
    Skills shown;
    for (const auto& skill : validation.All<CardSkillSO>()) {
        const bool isNew =
            !std::ranges::any_of(shown, [&](const auto& other) { return other->SkillName == skill->SkillName; });
        validation.Require(*skill, !skill->ShowIcon() || !skill->Icon.empty(), "Icon: is missing");
        // A skill that hides its icon is not added, so it cannot keep a later one of the same name
        // out of the comparison.
        if (skill->ShowIcon() && isNew) shown.push_back(skill);
    }
    validation.RequireOwnPictures(shown, "skill", [](const CardSkillSO& skill) { return std::array{skill.Icon}; });
}
REGISTER_RULES(CheckSkillIcons);

void CheckEveryClassHasAnAsset(Validation& validation) {
    // May hold null, from an asset whose class is not known; that matches no registered class and
    // does no harm.
    std::set<const BehaviourClass*> named;
    for (const auto& skill : validation.All<CardSkillSO>()) named.insert(skill->SkillType());
    for (const auto& usage : validation.All<CardUsageSO>()) named.insert(usage->UsageType());
    for (const BehaviourClass* type : Registry<BehaviourClass>::All()) {
        // The tests register classes of their own.
        const bool isShipped =
            type->name.find("_Probe") == std::string::npos && type->name.find("_Test") == std::string::npos;
        if (!isShipped || named.contains(type)) continue;
        // The base class decides which folder the report names, as the missing asset would belong
        // there.
        if (type->Is<CardSkillBase>()) validation.Report(CardSkillSO::kFolder, type->name + " has no asset");
        if (type->Is<CardUsage>()) validation.Report(CardUsageSO::kFolder, type->name + " has no asset");
    }
}
REGISTER_RULES(CheckEveryClassHasAnAsset);

// Skills are attached in the card's order, and one that hooks another looks for it only then.
void CheckSkillOrder(Validation& validation, const CardConfig& card) {
    const bool listsAttack =
        std::ranges::any_of(card.cardSkills, [](const auto& skill) { return Is<CS_Attack>(*skill); });
    // A creature that lists no attack counts as having one from the start, so a lone hit hook
    // passes. Once an attack is listed, it must come before its hooks: hook then attack fails,
    // attack then hook passes.
    bool hasAttack = !listsAttack && card.CardClass == CardClass::Creature;
    // There is no such default for the march: a card with a move hook must list a move ahead of
    // it.
    bool hasMove = false;
    for (const auto& skill : card.cardSkills) {
        const bool hooksAttack = Is<OnHitSkill>(*skill) || Contains(kAttackHooks, skill->ScriptObject);
        const bool hooksMove = Is<OnBlockSkill>(*skill) || Contains(kMoveHooks, skill->ScriptObject);
        validation.Require(card, hasAttack || !hooksAttack, "cardSkills: {} needs the attack before it", skill->name);
        validation.Require(card, hasMove || !hooksMove, "cardSkills: {} needs the march before it", skill->name);
        // Raised only after the checks above, so a skill cannot meet its own need.
        hasAttack |= Is<CS_Attack>(*skill);
        hasMove |= Is<CS_Move>(*skill);
    }
}

void CheckCarriedSkills(Validation& validation, const CardConfig& card) {
    // Keyed by class and not by asset name, so two assets of one class clash on a card even if
    // they differ in strength.
    std::set<std::string> classes;
    for (const auto& skill : card.cardSkills) {
        const auto require = [&](bool holds, const char* problem) {
            validation.Require(card, holds, "cardSkills: {} {}", skill->name, problem);
        };
        require(classes.insert(skill->ScriptObject).second, "is of the same class as an earlier entry");
        require(!Contains(kWithoutEffect, skill->ScriptObject), "has no effect");
        require(skill->ScriptObject != "CS_UpgradeHealth", "works only when it is granted");
        // CS_SMove is matched by its class name, besides whatever derives from CS_Move.
        require(!card.IsBoss || !(Is<CS_Move>(*skill) || skill->ScriptObject == "CS_SMove"),
                "would walk a boss off the board");
    }
}

void CheckSkillsOnCards(Validation& validation) {
    for (const auto& card : validation.All<CardConfig>()) {
        CheckSkillOrder(validation, *card);
        CheckCarriedSkills(validation, *card);
        // Any enemy but a boss can be turned or captured, and so end up in the player's hand.
        if (card->CardClass != CardClass::Creature || card->IsBoss) continue;
        validation.Require(*card, card->cardUsageConfig != nullptr, "cardUsageConfig: a creature needs one");
        // A creature of type 999 may cost 0, while one of type 1000 must cost at least something.
        validation.Require(*card, card->sunCost > 0 || static_cast<int>(card->CardType) < kFirstEnemyType,
                           "sunCost: an enemy needs one");
        validation.Require(*card, !card->plantableGridTypList.empty(), "plantableGridTypList: is empty");
    }
}
REGISTER_RULES(CheckSkillsOnCards);

} // namespace
