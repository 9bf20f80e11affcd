/*
 * Merges two cards by a formula and checks what the product inherits. The fixture registers one
 * open formula, A + B, and makes one card of each type; tests add skills, buffs or relics to them
 * before asking for the product. The last test uses managers of its own to follow a locked formula
 * through unlocking, saving and restoring.
 */
#include "game/cards/CardRules.h"
#include "game/cards/merge/FormulaManager.h"

class Merging : public CardRules {
protected:
    Merging() { formulas.RegisterFormula(Formula(false)); }

    Shared<MergeSO> Formula(bool locked) const {
        const auto formula = MakeShared<MergeSO>();
        formula->cardA = typeA;
        formula->cardB = typeB;
        formula->cardOutput = output;
        formula->IsLocked = locked;
        return formula;
    }

    // These members are initialised in the order written, so the types must stand before the cards
    // made from them. The constructor's body can use them all in its formula.
    const CardType typeA = DefinePlant({.attack = 1, .armor = 2});
    const CardType typeB = DefinePlant();
    const CardType output = DefinePlant({.armor = 1});
    const Unit a = CardFactory::CreateCard(typeA);
    const Unit b = CardFactory::CreateCard(typeB);
    FormulaManager formulas;
};

TEST_F(Merging, TwoCardsOfOneSideMergeInEitherOrder) {
    EXPECT_EQ(Unit(formulas.TryGetMergedCard(b.card, a.card)).Type(), output);
    // A card paired with itself does not fit a formula that asks for two different types.
    EXPECT_FALSE(formulas.IsMergeable(a.card, a.card));
    EXPECT_FALSE(formulas.IsMergeable(a.card, nullptr));
    // The right type on the enemy's side does not fit either.
    EXPECT_FALSE(formulas.IsMergeable(a.card, CardFactory::CreateCard(typeB, true)));
}

TEST_F(Merging, OnlyMergeableSkillsPassOn) {
    a.With("Heirloom", 3).With("Spikes");
    // Heavy's asset is not mergeable; the flag on this one entry is what passes it on.
    b.With("Heirloom", 1).card->SkillManager->AddCardSkill("Heavy", true);
    const Unit merged = formulas.TryGetMergedCard(a.card, b.card);
    EXPECT_EQ(merged.Layers("Heirloom"), 4);
    EXPECT_EQ(merged.Data().SkillEntries.back(), (SkillEntryData{"Heavy", 1, true}));
    EXPECT_FALSE(merged.Has("Spikes"));
    // This is the product's own armour: without a relic, the 2 of the first ingredient are left
    // behind.
    EXPECT_EQ(merged.Armor(), 1);
}

TEST_F(Merging, RelicsPassOnHelpfulBuffsAndArmourWithoutTouchingTheIngredients) {
    GiveRelic(ItemType::Chromosome);
    GiveRelic(ItemType::QuanJiaFu);
    a.With("Might", 3);
    b.With("Rot", 2);
    const Unit merged = formulas.TryGetMergedCard(a.card, b.card);
    EXPECT_EQ(merged.Attack(), 3);
    // The product's 1 plus the ingredient's 2.
    EXPECT_EQ(merged.Armor(), 3);
    EXPECT_FALSE(merged.Has("Rot"));
    // The ingredient keeps its own attack of 1 and its three layers.
    EXPECT_EQ(a.Attack(), 4);
}

TEST_F(Merging, ALockedFormulaWaitsForItsUnlockWhichIsSaved) {
    FormulaManager run;
    run.RegisterFormula(Formula(true));
    int changes = 0;
    run.OnFormulaStateChanged.Add([&changes] { ++changes; });
    // The types match even while locked, yet no product comes out.
    EXPECT_TRUE(run.IsMergeable(typeA, typeB));
    EXPECT_FALSE(run.TryGetMergedCard(a.card, b.card));
    EXPECT_TRUE(run.ShouldShowLockOnMergeFormulaIngredient(output));
    EXPECT_FALSE(run.ShouldShowLockOnMergeFormulaIngredient(typeA));

    EXPECT_TRUE(run.UnlockFormulaByTypes(typeB, typeA));
    // Unlocking again still succeeds but must not announce a second change.
    EXPECT_TRUE(run.UnlockFormulaByTypes(typeB, typeA));
    EXPECT_EQ(changes, 1);

    FormulaManager restored;
    restored.RegisterFormula(Formula(true));
    restored.RestoreUnlockedFormulaSaveData(run.GetUnlockedFormulaSaveData());
    EXPECT_TRUE(restored.IsMergeable(a.card, b.card));
    EXPECT_EQ(restored.GetUnlockedFormulaSaveData(), run.GetUnlockedFormulaSaveData());
}
