/*
 * Follows a card from a hit to the pile it ends in. The first group checks how damage is split
 * between armour and health, in which order hooks and messages arrive, and that a death runs once
 * and to its end. The second group checks where cards go when they leave play and which of them
 * come back. Deaths and departures run as routines, so the tests settle or end the turn before
 * they look at the piles.
 */
#include "game/cards/CardRules.h"
#include "game/cards/HealData.h"
#include "game/cards/OpponentCardDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Message = GameEventMessage;

using Hurting = CardRules;

TEST_F(Hurting, ArmourGoesBeforeHealth) {
    struct Case {
        int damage;
        bool ignoreArmor;
        int armor, health, final, overflow;
    };
    int col = 0;
    // Each wall has 8 health and 4 armour. Damage 10 loses 4 to the armour and takes 6 health,
    // leaving 2. Damage 15 brings 11 past the armour, 3 more than the health. Ignoring armour, 5
    // goes straight to health and the armour stays at 4. Negative damage changes nothing.
    for (const Case& c : {Case{3, false, 1, 8, 0, 0}, Case{10, false, 0, 2, 6, 0}, Case{5, true, 4, 3, 5, 0},
                          Case{15, false, 0, 0, 11, 3}, Case{-2, false, 4, 8, 0, 0}}) {
        SCOPED_TRACE(c.damage);
        // A new column for each case keeps the walls out of each other's cells.
        const Unit wall = Plant({0, col++}, {.health = 8, .armor = 4});
        const auto hit = wall->Hurt({.Damage = c.damage, .IgnoreArmor = c.ignoreArmor});
        EXPECT_EQ(wall.Armor(), c.armor);
        EXPECT_EQ(wall.Health(), c.health);
        EXPECT_EQ(hit->FinalDamage, c.final);
        EXPECT_EQ(hit->OverflowDamage, c.overflow);
    }
}

TEST_F(Hurting, ASurvivorHearsItsHooksInOrderAndListenersMayChangeTheHit) {
    const Unit wall = Plant({0, 0}, {.health = 9, .armor = 1}).With("Witness");
    EventMgr::AddListener<Message::OnCardIncomingDamageModify>(
        {this, [](Shared<Message::OnCardIncomingDamageModify> message) {
             trace.emplace_back("incoming");
             // The change is made before armour is counted: 2 becomes 4, the armour takes 1, and
             // health drops from 9 to 6.
             message->attackData->Damage *= 2;
         }});
    Trace<Message::OnCardHurtResolved>("resolved");
    Hurt(wall, 2);
    EXPECT_THAT(trace, ElementsAre("incoming", "OnHurt", "OnShieldBreak", "OnAfterHurt", "resolved"));
    EXPECT_EQ(wall.Health(), 6);
}

TEST_F(Hurting, ACardDiesOnceHoweverOftenItIsHit) {
    const Unit victim = Plant({0, 0}, {.health = 1, .armor = 1}).With("Witness");
    Trace<Message::OnCardKilled>("left play");
    const CardCallback onKill = [] { trace.emplace_back("OnKill"); };
    victim->Hurt(5, onKill);
    // The death is still in progress here, so the next hit lands on a card that is already dying.
    EXPECT_TRUE(victim->IsResolvingHurt());
    victim->Hurt(5, onKill);
    Settle();
    // The second hit adds its OnHurt, but no second OnKill, OnCardKilled or OnDead. OnShieldBreak
    // is absent although the first hit outweighs the single point of armour.
    EXPECT_THAT(trace, ElementsAre("OnHurt", "OnKill", "OnCardKilled", "OnHurt", "OnAfterHurt", "OnDead", "left play"));
    EXPECT_THAT(ExhaustPile(), ElementsAre(victim));
    EXPECT_FALSE(At({0, 0}));
}

TEST_F(Hurting, ADeathIsCompletedWhenItsCauseIsDestroyedMeanwhile) {
    const Unit killer = Plant({0, 0});
    const Unit victim = Enemy({1, 0}).With("Witness");
    // The killer hosts the victim's death routine, and the witness holds that routine for 0.3
    // seconds, so destroying the killer falls in the middle of it.
    killer->StartRoutine(victim->OnDeadCoroutine(killer.Driver()));
    killer->Object()->Destroy();
    Settle();
    EXPECT_FALSE(At({1, 0}));
    EXPECT_FALSE(At({0, 0}));
    EXPECT_THAT(ExhaustPile(), IsEmpty());
}

TEST_F(Hurting, AHitOnTheOpponentIsOnlyShown) {
    Begin();
    auto opponent = MakeShared<OpponentCardDriver>();
    // The opponent has no transform until a hit has to be shown somewhere.
    EXPECT_FALSE(opponent->Transform());
    opponent->Hurt(99, [] { ADD_FAILURE() << "the opponent cannot be killed"; });
    const auto spot = opponent->Transform();
    EXPECT_EQ(spot->Position(), opponent->Position());
    // Dropping the driver must also remove the object made for the hit, by the next frame.
    opponent.reset();
    Step();
    EXPECT_FALSE(spot);
}

TEST_F(Hurting, HealingAndArmourReportWhatWasAskedFor) {
    const Unit patient = Plant({0, 0}, {.health = 10, .armor = 997});
    // One health is missing, so healing has room for a single point.
    patient.Data().SetHealth(9);
    EventMgr::AddListener<Message::BeforeCardHeal>(
        {this, [](Shared<Message::BeforeCardHeal> message) { message->data->value *= 2; }});
    EventMgr::AddListener<Message::OnCardHealed>(
        {this, [](Shared<Message::OnCardHealed> message) {
             trace.push_back(fmt::format("healed {} over {}", message->healValue, message->overhealValue));
         }});
    EventMgr::AddListener<Message::OnCardDefenceGain>({this, [](Shared<Message::OnCardDefenceGain> message) {
                                                           trace.push_back(
                                                               fmt::format("armour {}", message->defenceGain));
                                                       }});
    for (const int amount : {3, -3, 0, 5}) {
        patient->Heal(amount);
        patient->AddDefence(amount);
    }
    // Healing is doubled first: 3 becomes 6, of which 1 heals and 5 is over. Armour reports the 3
    // asked for although only 2 fit below 999. The amounts -3 and 0 report nothing, and 5 is
    // reported again with both values full.
    EXPECT_THAT(trace, ElementsAre("healed 1 over 5", "armour 3", "healed 0 over 10", "armour 5"));
    EXPECT_EQ(patient.Armor(), 999);
}

using Leaving = CardRules;

TEST_F(Leaving, TagsDecideThePileAndTheWayBack) {
    const Unit plain = SkillCard("Creature");
    const Unit loyal = SkillCard("Creature").With("Loyalty");
    const Unit spent = SkillCard("Creature").With("Loyalty").With("Exhaust");
    const Unit fleeting = SkillCard("Creature").With("Void");
    for (const Unit& card : Hand()) Start(card->DestroySelf(true));
    EXPECT_THAT(Hand(), IsEmpty());
    EXPECT_THAT(DiscardPile(), ElementsAre(plain, loyal));
    // Exhaust outweighs Loyalty, so the spent card is not among those that return to the hand.
    EXPECT_THAT(ExhaustPile(), ElementsAre(spent, fleeting));
    Settle();
    EndTurn();
    EXPECT_THAT(Hand(), ElementsAre(loyal));
}

TEST_F(Leaving, ALoopingPlantReturnsToTheDiscardPileAsNew) {
    const Unit perennial = Plant({0, 0}, {.attack = 1, .health = 4}).With("Loop").With("Might", 2);
    const Unit enemy = Enemy({3, 3}).With("Loop");
    Hurt(perennial, 4);
    Kill(enemy);
    // The enemy loops too, but enters no pile of the player's.
    EXPECT_THAT(ExhaustPile(), ElementsAre(perennial));
    EndTurn();
    EXPECT_THAT(DiscardPile(), ElementsAre(perennial));
    EXPECT_EQ(perennial.Health(), 4);
    // The two layers of Might are gone, leaving the attack the card was defined with.
    EXPECT_EQ(perennial.Attack(), 1);
}

TEST_F(Leaving, AReplacedCardGoesToNoPile) {
    const Unit old = Plant({1, 1});
    const Unit product = CardFactory::CreateCard(DefinePlant());
    Trace<Message::OnCardKilled>("left play");
    old->ReplaceAs(product.card);
    Settle();
    EXPECT_EQ(At({1, 1}), product);
    EXPECT_FALSE(old.Driver());
    // Being replaced is not a death, so no kill message is sent.
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(ExhaustPile(), IsEmpty());
}

TEST_F(Leaving, ADoomedCardDiesOnItsTurn) {
    const Unit doomed = Plant({0, 0}).With("Doomed");
    EndTurn();
    EXPECT_THAT(ExhaustPile(), ElementsAre(doomed));
}
