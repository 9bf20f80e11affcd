#include "framework/event/EventMgr.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/RogueManager.h"
#include "support/Battle.h"

namespace {

class Relics : public Battle {
protected:
    void Give(std::initializer_list<ItemType> relics) {
        for (const ItemType relic : relics) GiveRelic(relic);
    }
    Unit PlayPlant(Spot spot, const Stats& stats = {}) {
        const Unit plant = PlantCard(stats);
        EXPECT_TRUE(Play(plant, spot));
        return plant;
    }
    static PlayerData& Data() { return *RogueManager::Instance()->player->data; }
    static void HurtPlayer(int damage) { EventMgr::Trigger(GameEventMessage::OnPlayerHurt{.hurtValue = damage}); }
    void Win() {
        Manager()->WinTheGame();
        ASSERT_TRUE(StepUntil([this] { return IsWon(); }));
        Step(5);
    }

    // Enough tries for a chance of a quarter to come up both ways.
    static constexpr int kTries = 30;
};

TEST_F(Relics, PlacingAPlantSetsOffEachInTheOrderGained) {
    Give({ItemType::FirePea, ItemType::ToiletPaper, ItemType::Baguette, ItemType::GhostHand, ItemType::ShatteredCore});
    const Unit plant = PlayPlant({0, 0}, {.armor = 1});
    EXPECT_EQ(plant.Layers("Power"), 1);
    EXPECT_EQ(plant.Layers("TempPower"), 2 + 1);
    EXPECT_EQ(plant.Layers("BufferTemp"), 1);
    EXPECT_EQ(plant.Armor(), 4);
    EXPECT_EQ(Enemy({3, 0}).With("Power").Layers("TempPower"), 0);
}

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

TEST_F(Relics, DeathsPayHealAndHurtButASpentSkillCardIsNoDeath) {
    Give({ItemType::Cola, ItemType::Candy, ItemType::CharonsAshes});
    const Unit survivor = Plant({0, 0});
    const Unit frail = Enemy({3, 1}, {.health = 1});
    const Unit sturdy = Enemy({3, 2});
    Hurt(survivor, 5);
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
    for (int i = 0; i < kTries; ++i) Kill(Plant({0, 0}, {.armor = 2}).With("Power"));
    EXPECT_FALSE(ExhaustPile().empty());
    ASSERT_FALSE(DiscardPile().empty());
    EXPECT_EQ(DiscardPile().size() + ExhaustPile().size(), kTries);
    const Unit returned = DiscardPile().front();
    EXPECT_EQ(std::tuple(returned.Health(), returned.Armor(), returned.Layers("Power")), std::tuple(10, 2, 0));
}

TEST_F(Relics, SkillCardHitsAreJudgedAfterArmour) {
    Give({ItemType::Mouse, ItemType::Death3000});
    const Unit bare = Enemy({3, 0});
    const Unit armoured = Enemy({3, 1}, {.armor = 1});
    for (const Unit& target : {bare, armoured}) Play(SkillCard("SunSlash", {{"Damage", 3}}), target);
    EXPECT_EQ(bare.Health(), 6);
    EXPECT_TRUE(bare.Has("Venom") && bare.Has("Electricity") && bare.Has("Ice"));
    EXPECT_FALSE(armoured.Has("Venom"));
}

TEST_F(Relics, AshPlantsAndElectricityOnIceHitHarder) {
    Give({ItemType::Bomb, ItemType::Impurity, ItemType::ToxicIce});
    Plant({1, 0}, {.attack = 1, .type = CardType::Squash});
    const Unit struck = Enemy({2, 0});
    EndTurn();
    EXPECT_EQ(struck.Health(), 4);

    const Unit frozen = Enemy({3, 3}).With("Freeze");
    EXPECT_EQ(frozen.Layers("Venom"), 4);
    Hurt(frozen, 2, AttackType::Electronic);
    EXPECT_EQ(frozen.Health(), 6);
}

TEST_F(Relics, WoundsArmAPlantAndTheKitHelpsOnceBelowHalf) {
    Give({ItemType::Scissor, ItemType::ShatteredGlass, ItemType::FirstAidKit});
    const Unit first = Plant({0, 0}, {.health = 8});
    const Unit second = Plant({0, 1}, {.health = 8});
    Hurt(first, 4);
    EXPECT_FALSE(first.Has("Buffer") || first.Has("Power"));
    Hurt(first, 1, AttackType::Skill);
    Hurt(second, 7);
    EXPECT_EQ(std::tuple(first.Layers("Buffer"), first.Layers("Power"), first.Layers("Thron")), std::tuple(1, 1, 2));
    EXPECT_FALSE(second.Has("Buffer"));
}

TEST_F(Relics, TheChanceRelicsActSometimesButNotAlways) {
    Give({ItemType::SmallRoundShield, ItemType::PowerBank, ItemType::FrostShard});
    const Unit guard = Plant({1, 0}, {.attack = 1, .health = 99});
    const Unit enemy = Enemy({3, 4}, {.health = 99}).With("Ice");
    const Unit charged = Enemy({3, 3}, {.health = 99});
    int stopped = 0;
    for (int i = 0; i < kTries; ++i) {
        guard->Hurt({.Damage = 1, .attacker = enemy.Driver()});
        Hurt(charged, 1, AttackType::Electronic);
        stopped += !EventMgr::Trigger(GameEventMessage::OnCardMoveAttempt{.movingCard = enemy.card})->canMove;
    }
    for (const int times : {99 - enemy.Health(), charged.Layers("Electricity"), stopped}) {
        EXPECT_THAT(times, testing::AllOf(testing::Gt(0), testing::Lt(kTries)));
    }
}

TEST_F(Relics, ARaisedHealOverflowsIntoArmour) {
    Give({ItemType::MixedHerb, ItemType::Kettle, ItemType::Socks});
    const Unit plant = Plant({0, 0});
    Hurt(plant, 2);
    plant->Heal(5);
    EXPECT_EQ(plant.Armor(), 2 + (7 - 2));
}

TEST_F(Relics, ABattleOpensWithMoreAndOnlyItsFirstCardIsFree) {
    setup.deck.assign(4, DefinePlant({.cost = 2}));
    setup.firstDraw = 1;
    Give({ItemType::SnakeRing, ItemType::BottledSun, ItemType::AdmissionTicket});
    ASSERT_EQ(Hand().size(), 3);
    EXPECT_TRUE(Play(Hand()[0], {0, 0}));
    EXPECT_EQ(Sun(), 2);
    EXPECT_TRUE(Play(Hand()[0], {0, 1}));
    EXPECT_EQ(Sun(), 0);
}

TEST_F(Relics, KetchupsDiscountComesOffWithIt) {
    setup.deck = {DefineSkillCard("SunSlash", {}, {.cost = 2, .type = CardType::SunSlash})};
    setup.firstDraw = 1;
    Give({ItemType::Ketchup});
    EXPECT_EQ(Hand()[0].Cost(), 1);
    RogueManager::Instance()->player->RemoveItem(ItemType::Ketchup);
    EXPECT_EQ(Hand()[0].Cost(), 2);
}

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

TEST_F(Relics, ThePushcartSparesOneHitAndTheCoralCapsTheRest) {
    Give({ItemType::BrokenPushcart, ItemType::CoralRemains, ItemType::BurningBlood});
    Begin();
    const int sanity = Sanity();
    for (const int damage : {0, 9, 25, 7}) HurtPlayer(damage);
    EXPECT_EQ(Sanity(), sanity - 17);
    Win();
    EXPECT_EQ(Sanity(), sanity - 12);
}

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
    for (const auto& picks : {std::vector{0, 1, 2}, {0, 1}, {0}, {0}, {0, 17}}) WillPick(picks);
    Give({ItemType::SinFire, ItemType::Nail, ItemType::StableStone, ItemType::Poop});
    EXPECT_EQ(std::tuple(holders("TAG_Trample"), holders("TAG_Heavy"), holders("CS_Dirty")), std::tuple(2, 1, 1));
    Give({ItemType::CardPak, ItemType::MemoryStick, ItemType::PoopChocolate});
    EXPECT_EQ(deck->CardList().size(), size - 3 + 2);
    EXPECT_EQ(std::tuple(Data().Money(), Data().Health(), Data().MaxHealth()), std::tuple(money + 300, 60, 80));
}

} // namespace
