/*
 * Runs the relics' effects in real battles and compares the counts they leave on units, piles,
 * sun, money and sanity. A typical test fills setup, hands out relics with Give, acts through the
 * battle fixture's helpers and then reads the result, so the order matters: opening hand, income
 * and deck come from setup, and the opening-hand relics are given before the first look at the
 * hand. Several relics often share a test, so an expected number can be the sum of more than one
 * effect. Plants and enemies made without stats have 10 health, which is the base of most sums
 * here. Chance effects are tried repeatedly and checked for a range instead of a value.
 */
#include "framework/event/EventMgr.h"
#include "game/battle/CardPileDisplayer.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"
#include "game/services/definitions/CardUsageSO.h"
#include "support/Battle.h"

namespace {

class Relics : public Battle {
protected:
    void Give(std::initializer_list<ItemType> relics) {
        for (const ItemType relic : relics) GiveRelic(relic);
    }
    // Plays a fresh card from the hand, so it goes through the placement that relics react to. The
    // returned unit lets the test read what they left on it.
    Unit PlayPlant(Spot spot, const Stats& stats = {}) {
        const Unit plant = PlantCard(stats);
        EXPECT_TRUE(Play(plant, spot));
        return plant;
    }
    static PlayerData& Data() { return *RogueManager::Instance()->player->data; }
    static void Remove(ItemType relic) { RogueManager::Instance()->player->RemoveItem(relic); }
    // Runs the deck's own drawing routine and steps until its handle turns false, then lets the
    // rest settle. It returns void because ASSERT_TRUE compiles only in such functions.
    void Draw(int cards) {
        const RoutineHandle drawing = Start(Deck()->DrawCards(cards));
        ASSERT_TRUE(StepUntil([&] { return !drawing; }));
        Settle();
    }
    // Raises the event directly, so the amount reaches the relics without any enemy having to
    // attack.
    static void HurtPlayer(int damage) { EventMgr::Trigger(GameEventMessage::OnPlayerHurt{.hurtValue = damage}); }
    // Winning takes several steps, so this waits for the won state and then gives what follows it
    // 5 more steps.
    void Win() {
        Manager()->WinTheGame();
        ASSERT_TRUE(StepUntil([this] { return IsWon(); }));
        Step(5);
    }

    // Enough tries for a chance of a quarter to come up both ways.
    static constexpr int kTries = 30;
};

// The plant starts with 1 armour and ends with 4, so the relics add 3. TempPower is written as 2 +
// 1 because two amounts meet in it. The enemy at the end carries Power too but gets no TempPower,
// which keeps the effect on the player's side.
TEST_F(Relics, PlacingAPlantSetsOffEachInTheOrderGained) {
    Give({ItemType::FirePea, ItemType::ToiletPaper, ItemType::Baguette, ItemType::GhostHand, ItemType::ShatteredCore});
    const Unit plant = PlayPlant({0, 0}, {.armor = 1});
    EXPECT_EQ(plant.Layers("Power"), 1);
    EXPECT_EQ(plant.Layers("TempPower"), 2 + 1);
    EXPECT_EQ(plant.Layers("BufferTemp"), 1);
    EXPECT_EQ(plant.Armor(), 4);
    EXPECT_EQ(Enemy({3, 0}).With("Power").Layers("TempPower"), 0);
}

// Both early plants have attack 1, so the turn is what separates them: the first draws a card, the
// second, a turn later, draws none. The last plant has no attack and draws again. The first card
// drawn has left the hand by the end of the turn, hence the 0 in between.
TEST_F(Relics, PlacementsDrawInTheFirstTurnOrWithoutAttack) {
    setup.deck.assign(6, DefinePlant());
    Give({ItemType::Conveyor, ItemType::TransportTruck});
    PlayPlant({0, 0}, {.attack = 1});
    EXPECT_EQ(Hand().size(), 1);
    EndTurn();
    PlayPlant({0, 1}, {.attack = 1});
    EXPECT_EQ(Hand().size(), 0);
    PlayPlant({0, 2});
    EXPECT_EQ(Hand().size(), 1);
}

// The survivor falls from 10 to 5 and is back at 7 after the deaths. The frail enemy has just the
// 1 health that the ashes take, as they take sturdy from 10 to 9.
TEST_F(Relics, DeathsPayHealAndHurtButASpentSkillCardIsNoDeath) {
    Give({ItemType::Cola, ItemType::Candy, ItemType::CharonsAshes});
    const Unit survivor = Plant({0, 0});
    const Unit frail = Enemy({3, 1}, {.health = 1});
    const Unit sturdy = Enemy({3, 2});
    Hurt(survivor, 5);
    // Read before the skill card is played, so the final + 2 would also show money wrongly paid
    // for that card.
    const int money = Data().Money();
    Play(SkillCard("SunArmor"), survivor);
    EXPECT_EQ(sturdy.Health(), 10);

    Kill(Plant({0, 4}));
    EXPECT_EQ(survivor.Health(), 7);
    EXPECT_EQ(sturdy.Health(), 9);
    EXPECT_FALSE(frail.IsOnBoard());
    EXPECT_EQ(Data().Money(), money + 2);
}

TEST_F(Relics, TombstoneBringsSomePlantsBackFresh) {
    Give({ItemType::Tombstone});
    // Each plant dies before the next one takes the same cell. A death sends the card either to
    // the discard pile, when it comes back, or to the exhaust pile, so the two sizes must add up
    // to 30.
    for (int i = 0; i < kTries; ++i) Kill(Plant({0, 0}, {.armor = 2}).With("Power"));
    EXPECT_FALSE(ExhaustPile().empty());
    ASSERT_FALSE(DiscardPile().empty());
    EXPECT_EQ(DiscardPile().size() + ExhaustPile().size(), kTries);
    const Unit returned = DiscardPile().front();
    // A returned card has its defined 10 health and 2 armour again, while the Power added on the
    // board is gone.
    EXPECT_EQ(std::tuple(returned.Health(), returned.Armor(), returned.Layers("Power")), std::tuple(10, 2, 0));
}

TEST_F(Relics, SkillCardHitsAreJudgedAfterArmour) {
    Give({ItemType::Mouse, ItemType::Death3000});
    const Unit bare = Enemy({3, 0});
    const Unit armoured = Enemy({3, 1}, {.armor = 1});
    // The card's damage is 3, yet the bare enemy goes from 10 to 6, so one point is added. The
    // other enemy differs by a single point of armour, which is enough to keep Venom off it.
    for (const Unit& target : {bare, armoured}) Play(SkillCard("SunSlash", {{"Damage", 3}}), target);
    EXPECT_EQ(bare.Health(), 6);
    EXPECT_TRUE(bare.Has("Venom") && bare.Has("Electricity") && bare.Has("Ice"));
    EXPECT_FALSE(armoured.Has("Venom"));
}

// A Squash with attack 1 takes 6 health, from 10 to 4. The frozen enemy loses 4 to a hit of 2,
// from 10 to 6.
TEST_F(Relics, AshPlantsAndElectricityOnIceHitHarder) {
    Give({ItemType::Bomb, ItemType::Impurity, ItemType::ToxicIce});
    Plant({1, 0}, {.attack = 1, .type = CardType::Squash});
    const Unit struck = Enemy({2, 0});
    EndTurn();
    EXPECT_EQ(struck.Health(), 4);

    // Made after EndTurn, so the 4 layers of Venom are read before any turn's end can touch them
    // or the enemy's health.
    const Unit frozen = Enemy({3, 3}).With("Freeze");
    EXPECT_EQ(frozen.Layers("Venom"), 4);
    Hurt(frozen, 2, AttackType::Electronic);
    EXPECT_EQ(frozen.Health(), 6);
}

// Half of 8 is 4, and a wound down to exactly 4 must not call the kit; the next point, down to 3,
// does. The second plant falls to 1, far below half, but gets no Buffer because the kit has
// already helped the first.
TEST_F(Relics, WoundsArmAPlantAndTheKitHelpsOnceBelowHalf) {
    Give({ItemType::Scissor, ItemType::ShatteredGlass, ItemType::FirstAidKit});
    const Unit first = Plant({0, 0}, {.health = 8});
    const Unit second = Plant({0, 1}, {.health = 8});
    Hurt(first, 4);
    EXPECT_FALSE(first.Has("Buffer") || first.Has("Power"));
    // The attack type is Skill here, unlike the default wound before it. Power is still absent
    // after that first wound and stands at 1 after this one.
    Hurt(first, 1, AttackType::Skill);
    Hurt(second, 7);
    EXPECT_EQ(std::tuple(first.Layers("Buffer"), first.Layers("Power"), first.Layers("Thron")), std::tuple(1, 1, 2));
    EXPECT_FALSE(second.Has("Buffer"));
}

// Each of the 30 rounds gives every relic one try. At a chance of a quarter, all 30 fail with a
// probability of 0.75 to the 30th, about 0.02 percent, so a count of 0 points to a broken relic.
// The 99 health keeps all three units alive through the rounds.
TEST_F(Relics, TheChanceRelicsActSometimesButNotAlways) {
    Give({ItemType::SmallRoundShield, ItemType::PowerBank, ItemType::FrostShard});
    const Unit guard = Plant({1, 0}, {.attack = 1, .health = 99});
    const Unit enemy = Enemy({3, 4}, {.health = 99}).With("Ice");
    const Unit charged = Enemy({3, 3}, {.health = 99});
    int stopped = 0;
    for (int i = 0; i < kTries; ++i) {
        // Hurts the guard directly and names the enemy as attacker, so that the enemy's lost
        // health can serve as the count of answers.
        guard->Hurt({.Damage = 1, .attacker = enemy.Driver()});
        Hurt(charged, 1, AttackType::Electronic);
        // Asks whether the enemy may move without moving it. A refusal leaves canMove false, and
        // the negation adds 1 to the count.
        stopped += !EventMgr::Trigger(GameEventMessage::OnCardMoveAttempt{.movingCard = enemy.card})->canMove;
    }
    for (const int times : {99 - enemy.Health(), charged.Layers("Electricity"), stopped}) {
        EXPECT_THAT(times, testing::AllOf(testing::Gt(0), testing::Lt(kTries)));
    }
}

// A heal of 5 is raised to 7. Two points refill the health lost before, the other 5 become armour,
// and 2 more armour come on top, giving 7.
TEST_F(Relics, ARaisedHealOverflowsIntoArmour) {
    Give({ItemType::MixedHerb, ItemType::Kettle, ItemType::Socks});
    const Unit plant = Plant({0, 0});
    Hurt(plant, 2);
    plant->Heal(5);
    EXPECT_EQ(plant.Armor(), 2 + (7 - 2));
}

// The opening draw is 1 but the hand holds 3, and the 2 sun are not set in setup either. The first
// card of cost 2 leaves the sun at 2; the second takes it to 0.
TEST_F(Relics, ABattleOpensWithMoreAndOnlyItsFirstCardIsFree) {
    setup.deck.assign(4, DefinePlant({.cost = 2}));
    setup.firstDraw = 1;
    Give({ItemType::SnakeRing, ItemType::BottledSun, ItemType::AdmissionTicket});
    ASSERT_EQ(Hand().size(), 3);
    EXPECT_TRUE(Play(Hand()[0], {0, 0}));
    EXPECT_EQ(Sun(), 2);
    // The hand closes up after a play, so index 0 now names the next card.
    EXPECT_TRUE(Play(Hand()[0], {0, 1}));
    EXPECT_EQ(Sun(), 0);
}

// The card made by PlantCard does not come from the deck and pays its 2, from 6 to 4. It still
// counts as the battle's first card, so the deck card after it pays as well, from 4 to 2.
TEST_F(Relics, AFirstCardMadeInBattlePaysAndStillUsesTheTicketUp) {
    setup.deck.assign(2, DefinePlant({.cost = 2}));
    setup.firstDraw = 2;
    setup.sun = 6;
    Give({ItemType::AdmissionTicket});
    const Unit made = PlantCard({.cost = 2});
    EXPECT_TRUE(Play(made, {0, 0}));
    EXPECT_EQ(Sun(), 4);
    EXPECT_TRUE(Play(Hand()[0], {0, 1}));
    EXPECT_EQ(Sun(), 2);
}

TEST_F(Relics, AFirstCardOfCostXPaysAllAndStillUsesTheTicketUp) {
    setup.deck = {DefinePlant({.xCost = true}), DefinePlant({.cost = 2})};
    setup.firstDraw = 2;
    setup.sun = 3;
    Give({ItemType::AdmissionTicket});
    // A named copy, because the iterator found below points into it and must stay valid until the
    // card is played. The X card is searched for since either card may come first in the hand.
    const auto hand = Hand();
    const auto xCard = std::ranges::find_if(hand, [](const Unit& card) { return card.Data().IsXCost; });
    ASSERT_NE(xCard, hand.end());
    EXPECT_TRUE(Play(*xCard, {0, 0}));
    EXPECT_EQ(Sun(), 0);
    // The X card took all 3 sun, so the next card needs a new 2. They go down to 0, which shows
    // that it was not free.
    SetSun(2);
    EXPECT_TRUE(Play(Hand()[0], {0, 1}));
    EXPECT_EQ(Sun(), 0);
}

// The cost is read from the hand again after the removal: 2 less 1 while the relic is held, then
// 2.
TEST_F(Relics, KetchupsDiscountComesOffWithIt) {
    setup.deck = {DefineSkillCard("SunSlash", {}, {.cost = 2, .type = CardType::SunSlash})};
    setup.firstDraw = 1;
    Give({ItemType::Ketchup});
    EXPECT_EQ(Hand()[0].Cost(), 1);
    RogueManager::Instance()->player->RemoveItem(ItemType::Ketchup);
    EXPECT_EQ(Hand()[0].Cost(), 2);
}

// The same relics stay through two battles. The exact 2 and 1 are checked in both, so a reaction
// left over from the first battle that added to the second would show as a higher number.
TEST_F(Relics, CardsWatchedInOneBattleAreLetGoBeforeTheNext) {
    setup.deck.assign(2, DefinePlant());
    setup.firstDraw = 2;
    Give({ItemType::FirePea, ItemType::PeaceFlag});
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        if (battle > 0) {
            Win();
            BeginAnother();
        }
        const Unit idler = Hand()[0];
        ASSERT_TRUE(Play(idler, {0, 0}));
        EXPECT_EQ(idler.With("Power").Layers("TempPower"), 2);
        EndTurn();
        EXPECT_EQ(idler.Armor(), 1);
    }
}

// The enemy stands in front of the fighter, and the idler has nobody to hit, so two turns give the
// idler 2 armour and the fighter none. Later the idler's third point and the 2 from the new relic
// are checked as a sum, which leaves open who receives those 2.
TEST_F(Relics, TheTurnsEndRewardsThoseThatDidNotAttack) {
    Give({ItemType::PeaceFlag});
    const Unit fighter = Plant({1, 0}, {.attack = 1});
    const Unit idler = Plant({1, 1}, {.attack = 1});
    Enemy({2, 0});
    EndTurn(2);
    EXPECT_EQ(fighter.Armor(), 0);
    EXPECT_EQ(idler.Armor(), 2);
    Give({ItemType::Pill});
    EndTurn();
    EXPECT_EQ(fighter.Armor() + idler.Armor(), 3 + 2);
}

// In each round the second seed lands on the first and merges. Sun stays 0 through two merges and
// reaches 1 after the third. The loop makes three placements, and the two plants after it make
// five, which brings the second sun. Were merges counted as placements, the loop alone would make
// six.
TEST_F(Relics, CountersGiveSunAndAMergeIsNoPlacement) {
    Give({ItemType::Scallion, ItemType::HybridSeed});
    const CardType seed = DefinePlant();
    DefineFormula(seed, seed, DefinePlant());
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(Sun(), 0);
        Play(Hold(seed), {0, col});
        Play(Hold(seed), {0, col});
    }
    EXPECT_EQ(Sun(), 1);
    PlayPlant({1, 0});
    PlayPlant({1, 1});
    EXPECT_EQ(Sun(), 2);
}

// Of 12 cards drawn, 10 fit the hand and 2 go to the discard pile. With the next 4 the hand has
// received 14, still short of the 15 that pay, and 1 more card pays. Counting every drawn card
// would give 16 by then and pay too early.
TEST_F(Relics, TheSolarPanelCountsOnlyTheCardsThatReachTheHand) {
    setup.deck.assign(20, DefinePlant());
    Give({ItemType::SolarPanel});
    Draw(12);
    ASSERT_EQ(Hand().size(), 10);
    ASSERT_EQ(DiscardPile().size(), 2);
    // Playing five cards makes room, so the next 4 + 1 all reach the hand.
    for (int col = 0; col < 5; ++col) ASSERT_TRUE(Play(Hand()[0], {0, col}));
    Draw(4);
    EXPECT_EQ(Sun(), 0);
    Draw(1);
    EXPECT_EQ(Sun(), 1);
}

// The hit of 0 does not use up the pushcart, which then spares the 9. The 25 is capped at 10 and
// the 7 passes whole, making 17. The win gives 5 back, hence 12.
TEST_F(Relics, ThePushcartSparesOneHitAndTheCoralCapsTheRest) {
    Give({ItemType::BrokenPushcart, ItemType::CoralRemains, ItemType::BurningBlood});
    Begin();
    // Enough to take every hit below, whatever a new run starts with.
    Data().SetMaxHealth(40);
    Data().SetHealth(30);
    const int sanity = Sanity();
    for (const int damage : {0, 9, 25, 7}) HurtPlayer(damage);
    EXPECT_EQ(Sanity(), sanity - 17);
    Win();
    EXPECT_EQ(Sanity(), sanity - 12);
}

// The pick is queued before Give because a debt asks for it on being gained. Of an income of 3,
// the debt leaves 2. After the win the player's item list must be empty, both relics having taken
// themselves out.
TEST_F(Relics, DebtsWeighOnOneBattleAndRemoveThemselvesInItsWin) {
    setup.income = 3;
    WillPick({0});
    Give({ItemType::UsurySunDebt, ItemType::WitherContract});
    EndTurn();
    EXPECT_EQ(Sun(), 2);
    EXPECT_EQ(DrawPile().size(), 2);
    Win();
    EXPECT_THAT(Data().itemData, testing::IsEmpty());
}

// One relic per number: the heal lifts the plant from 10 to 13, past its maximum; its attack of 1
// costs the enemy 2; Venom goes from 1 to 2; and a draw of 1 brings 2 cards.
TEST_F(Relics, ModifiersReachTheBattle) {
    setup.deck.assign(12, DefinePlant());
    setup.draw = 1;
    Give({ItemType::NewLeaf, ItemType::HeFeiShui, ItemType::Symbiote, ItemType::LeafGreenHeart, ItemType::Sunglasses});
    const Unit plant = Plant({1, 0}, {.attack = 1});
    const Unit struck = Enemy({2, 0});
    const Unit poisoned = Enemy({3, 4}).With("Venom", 1);
    plant->Heal(3);
    EndTurn();
    EXPECT_EQ(plant.Health(), 13);
    EXPECT_EQ(struck.Health(), 8);
    EXPECT_EQ(poisoned.Layers("Venom"), 2);
    EXPECT_EQ(Hand().size(), 2);
    // Once the relic that lifts the limit is gone, health above the maximum has to fall back to
    // it.
    Remove(ItemType::LeafGreenHeart);
    EXPECT_EQ(plant.Health(), plant.MaxHealth());
}

// With 2 layers on the carrier, 3 of the 4 neighbours are hurt. They are counted instead of named,
// so it does not matter which ones the discharge picks.
TEST_F(Relics, WireCarriesAFriendlyDischargeOneCardFurther) {
    Give({ItemType::Wire});
    const Unit carrier = Plant({0, 0}).With("Electricity", 2);
    const std::vector others{Plant({0, 1}), Plant({0, 2}), Plant({0, 3}), Plant({0, 4})};
    EndTurn();
    EXPECT_LT(carrier.Health(), 10);
    EXPECT_EQ(std::ranges::count_if(others, [](const Unit& plant) { return plant.Health() < 10; }), 3);
}

TEST_F(Relics, CompoundXListsTheDrawPileNextCardFirst) {
    // DefinePlant is called once per card, where assign would repeat a single result, so that an
    // order by type can be told from the order of drawing.
    for (int i = 0; i < 7; ++i) setup.deck.push_back(DefinePlant());
    setup.firstDraw = 3;
    Give({ItemType::CompoundX});
    // Opens the pile's dialog as a player would and copies the list before Exit closes it.
    const auto shown = [](CardPileDisplayer& pile) {
        pile.DisplayCardsUI();
        const auto dialog = UICardDisplayManager::Instance();
        std::vector<Unit> list(dialog->DisplayList().begin(), dialog->DisplayList().end());
        dialog->Exit();
        return list;
    };
    const auto byType = [](std::vector<Unit> cards) {
        std::ranges::stable_sort(cards, {}, &Unit::Type);
        return cards;
    };
    // Ending the turn moves the drawn cards to the discard pile, which gives that pile something
    // to show.
    EndTurn();
    auto next = DrawPile();
    // The pile keeps its next card at the back, so it is reversed to compare with a list that
    // shows that card first.
    std::ranges::reverse(next);
    // If the shuffle happened to match the order by type, both expectations for the draw pile
    // would hold whatever the relic did.
    ASSERT_NE(next, byType(next)) << "the shuffle left the pile in the order of its types";
    EXPECT_EQ(shown(*Deck()->drawPile), next);
    EXPECT_EQ(shown(*Deck()->discardPile), byType(DiscardPile()));
    Remove(ItemType::CompoundX);
    EXPECT_EQ(shown(*Deck()->drawPile), byType(next));
}

TEST_F(Relics, GiftsChangeTheDeckAndThePlayer) {
    const auto deck = RogueManager::Instance()->GetPlayerCardInventory();
    const auto holders = [&](const char* skillClass) {
        return std::ranges::count_if(deck->GetCard(),
                                     [&](auto& card) { return card->SkillManager->IsContainsSkill(skillClass); });
    };
    const std::size_t size = deck->CardList().size();
    const int money = Data().Money();
    Data().SetMaxHealth(40);
    Data().SetHealth(30);
    // The picks are used up in the order the relics ask for them, so this list must follow the
    // order of the two Give calls. The three cards of the first pick leave the deck, and the last
    // pick takes cards 0 and 17 of the pack; together they make the - 3 + 2 below.
    for (const auto& picks : {std::vector{0, 1, 2}, {0, 1}, {0}, {0}, {0, 17}}) WillPick(picks);
    Give({ItemType::SinFire, ItemType::Nail, ItemType::StableStone, ItemType::Poop});
    EXPECT_EQ(std::tuple(holders("TAG_Trample"), holders("TAG_Heavy"), holders("CS_Dirty")), std::tuple(2, 1, 1));
    Give({ItemType::CardPak, ItemType::MemoryStick, ItemType::PoopChocolate});
    EXPECT_EQ(deck->CardList().size(), size - 3 + 2);
    EXPECT_EQ(std::tuple(Data().Money(), Data().Health(), Data().MaxHealth()), std::tuple(money + 300, 60, 80));
}

TEST_F(Relics, APackLeavesOutTheCardsThatCannotBeMade) {
    constexpr int kPack = 18;
    // Every other card of the pack's pool names a usage that no class has.
    const auto broken = MakeShared<CardUsageSO>();
    broken->ScriptObject = "Missing";
    std::vector<std::pair<Shared<CardConfig>, Shared<CardUsageSO>>> kept;
    const auto& pool = CardPoolMgr::GetConfig(CardAccess::CardPak)->cards;
    for (std::size_t i = 0; i < pool.size(); i += 2) {
        // Puts the broken usage in and keeps the old one in a single step, so that the shared
        // configs can be given back later.
        kept.emplace_back(pool[i], std::exchange(pool[i]->cardUsageConfig, broken));
    }
    const std::size_t deck = RogueManager::Instance()->GetPlayerCardInventory()->CardList().size();
    // Started directly instead of through Give, because the test has to look into the pick dialog
    // while it is open.
    Start(RogueManager::Instance()->player->AddItemCoroutine(ItemType::CardPak));
    const auto dialog = UICardDisplayManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialog->Selection() != nullptr; }));
    const auto offered = dialog->DisplayList();
    const std::size_t dropped = std::ranges::count_if(
        TakeWarnings(), [](const std::string& line) { return line.find("卡包") != std::string::npos; });
    // The pool is shared by the whole program, so it is repaired before the expectations.
    for (const auto& [config, usage] : kept) config->cardUsageConfig = usage;

    // Without at least one dropped card the sum below would prove nothing. Each dropped card
    // leaves a warning that names the pack, so offered and dropped cards together make the 18.
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(offered.size() + dropped, kPack);
    for (const auto& card : offered) dialog->Selection()->Toggle(card);
    dialog->TryCompleteSelection();
    Settle();
    EXPECT_EQ(RogueManager::Instance()->GetPlayerCardInventory()->CardList().size(), deck + offered.size());
}

} // namespace
