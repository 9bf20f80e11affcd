/*
 * Walks the board cell by cell to find targets, and builds skills from their assets for callers
 * that only want to ask them something. The Find functions share one walk and differ in the test
 * they give it; the Card variants then read the driver of the cell found. The creating functions
 * look an asset up by name, make its class and initialise it with the card. The queries at the end
 * use such throwaway skills, or the bare definitions.
 */
#include "game/cards/skill/CardSkillUtils.h"

#include "engine/core/Log.h"
#include "framework/registry/BehaviourClass.h"
#include "game/cards/CardDriver.h"
#include "game/cards/description/TextTokens.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

// Each step moves before it tests, so the card on the starting cell is never a candidate. A
// maxDistance of 2 tests the cells one and two steps away, and 0 or less gives none. The walk
// passes over empty cells and unsuitable cards, and ends early when there is no next cell.
template <class Test>
Ref<CardGrid> WalkToLivingCard(Ref<CardGrid> cell, GridDir direction, int maxDistance, Test isTarget) {
    for (int step = 0; cell && step < maxDistance; ++step) {
        cell = CardSkillUtils::FindNearGrid(direction, cell);
        // The order matters: the cell must exist before its driver is asked for, and IsLiving
        // judges that driver before it is dereferenced.
        if (cell && IsLiving(cell->GetCardDriver()) && isTarget(*cell->GetCardDriver())) return cell;
    }
    return nullptr;
}

Ref<CardDriver> CardOn(const Ref<CardGrid>& cell) { return cell ? cell->GetCardDriver() : nullptr; }

} // namespace

GridDir CardSkillUtils::Facing(const Card& card) { return card.IsEnemy() ? GridDir::down : GridDir::up; }

Ref<CardGrid> CardSkillUtils::FindNearGrid(GridDir direction, const Ref<CardGrid>& sourceGrid) {
    if (!sourceGrid) Log::Info("SourceGrid is NUll");
    // Without a board there is no neighbour, and the null result ends the walk above.
    const auto board = GridManager::Instance();
    return board ? board->GetNearGrid(sourceGrid, direction) : nullptr;
}

Ref<CardGrid> CardSkillUtils::FindTargetGrid(const Card& sourceCard, const Ref<CardGrid>& sourceGrid, GridDir direction,
                                             int maxDistance) {
    return WalkToLivingCard(sourceGrid, direction, maxDistance,
                            [&](const CardDriver& other) { return other.IsEnemy() != sourceCard.IsEnemy(); });
}

Ref<CardDriver> CardSkillUtils::FindTargetCard(const Card& sourceCard, const Ref<CardGrid>& sourceGrid,
                                               GridDir direction, int maxDistance) {
    return CardOn(FindTargetGrid(sourceCard, sourceGrid, direction, maxDistance));
}

Ref<CardGrid> CardSkillUtils::FindTargetGridIgnoreForce(const Ref<CardGrid>& sourceGrid, GridDir direction,
                                                        int maxDistance) {
    // Creatures of the caller's own side count too; living cards that are not creatures are passed
    // over.
    return WalkToLivingCard(sourceGrid, direction, maxDistance,
                            [](const CardDriver& other) { return other.Data().IsCreature(); });
}

Ref<CardDriver> CardSkillUtils::FindTargetCardIgnoreForce(const Ref<CardGrid>& sourceGrid, GridDir direction,
                                                          int maxDistance) {
    return CardOn(FindTargetGridIgnoreForce(sourceGrid, direction, maxDistance));
}

Shared<CardSkillBase> CardSkillUtils::CreateCardSkill(const std::string& name, const Ref<Card>& card) {
    const auto so = ConfigLoader::SkillSODic.GetOr(name);
    if (!so) Log::Error("???¨skill?§°???type:{}", name);
    return so ? CreateCardSkill(*so, card) : nullptr;
}

Shared<CardSkillBase> CardSkillUtils::CreateCardSkill(const CardSkillSO& so, const Ref<Card>& card) {
    // A missing class and a failed Create both end in a null skill, so the one check below covers
    // them.
    const BehaviourClass* type = so.SkillType();
    auto skill = type ? type->Create<CardSkillBase>() : nullptr;
    if (!skill) {
        Log::Error("[CardSkillUtils] The skill {} names no skill class: {}", so.name, so.ScriptObject);
        return nullptr;
    }
    // The skill gets a CardSkillSO of its own, copied from the argument, so it does not hold on to
    // the caller's reference.
    skill->Init(card, MakeShared<CardSkillSO>(so));
    // The cast gives null for a skill that is no buff. A buff made without a card gets no manager.
    if (const auto buff = std::dynamic_pointer_cast<CardBuff>(skill); buff && card) {
        buff->SetBuffManager(card->SkillManager);
    }
    return skill;
}

Shared<CardSkillInfo> CardSkillUtils::GetCardSkillInfo(const std::string& skillName, const Ref<Card>& card) {
    // The info comes from a skill initialised with the card, not straight from the asset as in
    // ParseSkillAndReplace.
    const auto skill = CreateCardSkill(skillName, card);
    return skill ? skill->GetCardSkillInfo() : nullptr;
}

bool CardSkillUtils::IsAbleToAddBuff(const CardSkillSO& so, const Ref<Card>& card) {
    // The buff is made only to be asked and is dropped on return. A skill that could not be
    // created counts as no buff, which gives true.
    const auto buff = std::dynamic_pointer_cast<CardBuff>(CreateCardSkill(so, card));
    return !buff || buff->IsAbleToAdd();
}

std::pair<std::string, std::vector<Shared<CardSkillInfo>>> CardSkillUtils::ParseSkillAndReplace(
    const std::string& input) {
    std::vector<Shared<CardSkillInfo>> infos;
    std::string text = ReplaceTokens(input, [&](const std::string& name) -> std::optional<std::string> {
        const auto so = ConfigLoader::SkillSODic.GetOr(name);
        if (!so) return std::nullopt;
        // The callback fills the list while the text is being replaced, so a name it is given
        // twice is listed twice.
        return infos.emplace_back(MakeShared<CardSkillInfo>(*so))->GetSkillName(true);
    });
    return {std::move(text), std::move(infos)};
}
