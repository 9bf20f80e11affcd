/*
 * Offers the deck's friendly creatures that lack CS_Dirty and adds the skill to the one picked. If
 * none qualify, no dialog opens.
 */
#include "game/relics/gifts/PickingRelic.h"

namespace Game::ITEM::Logic {

// One plant of the deck learns the dirty attack.
class Item_Poop final : public PickingRelic {
    Routine OnAcquire() override {
        return Offer(Filtered(DeckCreaturesWithout("CS_Dirty"), IsPlant), SortType::ByType, 1, 1,
                     "请选择一张植物牌获得肮脏攻击", {this, &Item_Poop::Teach});
    }

    void Teach(const CardList& picks) {
        // Taking the front relies on the offer asking for exactly one card.
        CardSkillManager& skills = *picks.front()->SkillManager;
        skills.AddCardSkill("DirtyAttack", true);
        skills.NotifySkillDataChanged();
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Poop);

} // namespace Game::ITEM::Logic
