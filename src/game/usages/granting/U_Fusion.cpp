#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Moves one skill, or all layers of one buff, from a plant to another. The standard attack never moves.
class U_Fusion final : public UBase_HandleTwoCards {
    static bool IsFriendlyPlant(const Card& plant) { return plant.cardData->IsFriendlyCreature(); }

    static bool IsTransferableSkillEntry(const SkillEntryData& entry) {
        return !entry.soName.empty() && entry.soName != CS_Attack::kAssetName;
    }

    static bool HasTransferableSkill(const Card& plant) {
        return std::ranges::any_of(plant.cardData->SkillEntries, IsTransferableSkillEntry);
    }

    // The first that is a buff or new to the target; or none.
    static Shared<const CardSkillSO> TryGetTransferableSkill(const Card& source, const Card& target) {
        for (const SkillEntryData& entry : source.cardData->SkillEntries) {
            if (!IsTransferableSkillEntry(entry)) continue;
            auto so = CardSkillManager::GetSkillSO(entry.soName);
            if (so && (so->IsBuff || !target.SkillManager->IsContainsSkill(*so))) return so;
        }
        return nullptr;
    }

    bool IsTargetTypeFirst(const Shared<Card>& target) override {
        return IsFriendlyPlant(*target) && HasTransferableSkill(*target);
    }

    bool IsTargetTypeSecond(const Shared<Card>& target) override {
        return IsFriendlyPlant(*target) && firstCardDriver && firstCardDriver->Card() != target &&
               TryGetTransferableSkill(*firstCardDriver->Card(), *target);
    }

    Routine HandleExecute() override {
        const auto so = TryGetTransferableSkill(*firstCardDriver->Card(), *secondCardDriver->Card());
        if (!so) co_return;
        CardSkillManager& giver = firstCardDriver->Skills();
        CardSkillManager& taker = secondCardDriver->Skills();
        if (const auto buff = giver.FindBuff(so->ScriptObject)) {
            // The live layers: the saved entry still counts those that were used up.
            const int layers = std::max(1, buff->Layer());
            taker.AddCardBuffQuietly(so->name, layers);
            buff->RemoveLayer(layers);
        } else {
            taker.AddCardSkill(so->name, /*isMergeable=*/false);
            giver.RemoveSkill(so->ScriptObject);
        }
        giver.Refresh();
        taker.Refresh();
        for (const auto& plant : {firstCardDriver, secondCardDriver}) {
            Shake(plant);
            Flash(plant);
        }
        PlayRustle(firstCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_Fusion);

} // namespace Game::Cards::Usage
