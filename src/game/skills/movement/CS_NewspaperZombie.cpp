/*
 * Waits for the card's OnShieldBreak and then raises steps, attack, health limit and health once.
 * The attack bonus is a keyed pass that CalmDown can take off again, while the limit and health
 * are written straight into the data.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Flies into a rage the first time its armour breaks: faster, stronger and healthier.
class CS_NewspaperZombie final : public CardSkillBase {
    static constexpr const char* kAttackBoostKey = "newspaper_zombie_attack";

    void OnAdd() override { card->OnShieldBreak.AddListener({this, &CS_NewspaperZombie::OnShieldBreak}); }

    void OnRemove() override {
        // Must come before CalmDown, which clears the flag that tells whether steps were added.
        if (isTriggered_) AddSteps(*card, -GetVal("step"));
        CalmDown();
    }

    void OnDriverBind(Ref<CardDriver>) override { CalmDown(); }

    void CalmDown() {
        isTriggered_ = false;
        Data().AttackDamageCalculator().RemovePass(kAttackBoostKey);
    }

    Routine OnShieldBreak(Ref<CardDriver> self) {
        // A card that is not living returns before the flag is set.
        if (!IsLiving(self) || std::exchange(isTriggered_, true)) co_return;
        AddSteps(*card, GetVal("step"));
        AddBonus(Data().AttackDamageCalculator(), kAttackBoostKey, GetVal("attack"));
        if (const auto art = GetVal<Shared<Sprite>>("sprite")) self->CardView()->SetCardArt(art);
        // The limit rises first: with hp at 4, a card at 10 of 10 ends at 14 of 14.
        Data().MaxHealth += GetVal("hp");
        Data().SetHealth(Data().Health() + GetVal("hp"));
        PlaySoundAt("newspaper", self->Position());
        Skills().NotifySkillDataChanged();
        self->CardView()->RefreshView();
    }

    bool isTriggered_ = false;
};
REGISTER_SKILL(CS_NewspaperZombie);

} // namespace Game::Cards::Skill
