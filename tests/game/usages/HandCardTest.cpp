// Skill cards that work on the sun, the hand and the piles.

#include "engine/render/Camera.h"
#include "game/battle/HandManager.h"
#include "game/cards/Rules.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/RogueManager.h"
#include "game/services/GameManager.h"
#include "game/services/input/MyInput.h"
#include "support/Battle.h"

namespace {

using HandCards = Battle;

// Doubling after payment gives (5 - 1) * 2 = 8; doubling first would give 9. SporeCloud, whose
// cost is X, turns 3 sun into four cards. Unnamable can never be played.
TEST_F(HandCards, SunIsCountedAfterTheCardIsPaidFor) {
    SetSun(5);
    Play(SkillCard("Parhelion", {}, {.cost = 1}), {0, 0});
    EXPECT_EQ(Sun(), 8);
    SetSun(3);
    Play(SkillCard("SporeCloud", {}, {.xCost = true}), {0, 0});
    EXPECT_EQ(Hand().size(), 4u);
    EXPECT_FALSE(Play(SkillCard("Unnamable"), {0, 0}));
}

// The first turn brings the income of 2 and the spade's 3. The second brings just 2, so the 3 is
// not repeated and unspent sun is not kept.
TEST_F(HandCards, TheSpadesSunArrivesOnceWithTheNextTurn) {
    setup.income = 2;
    Play(SkillCard("SunSpade"), Plant({0, 0}));
    EXPECT_EQ(Sun(), 0);
    EndTurn();
    EXPECT_EQ(Sun(), 5);
    EndTurn();
    EXPECT_EQ(Sun(), 2);
}

// The piles start empty, so a card could draw nothing but itself. Tonic does not, and lies in the
// discard pile afterwards. Uproot then draws both, which means that it is in the pile before its
// own draw begins.
TEST_F(HandCards, OnlyUprootCanDrawItselfBack) {
    const auto tonic = SkillCard("Tonic", {{"DrawCount", 2}});
    Play(tonic, {0, 0});
    EXPECT_THAT(Hand(), testing::IsEmpty());
    const auto uproot = SkillCard("Uproot", {{"draw", 2}});
    Play(uproot, Plant({0, 0}));
    EXPECT_THAT(Hand(), testing::UnorderedElementsAre(tonic, uproot));
    EXPECT_TRUE(Play(uproot, Plant({0, 1}))) << "its new object outlives the old one";
}

// Both cards ask for two but get one, because the other card is all they may draw. Thunderclap
// finds the shield still in the hand, and the shield then fetches Thunderclap from the discard
// pile.
TEST_F(HandCards, ChargingAndShieldingCardsDrawAnythingButThemselves) {
    const auto enemy = Enemy({3, 0});
    const auto plant = Plant({0, 0});
    const auto thunder = SkillCard("Thunderclap", {{"layer", 2}, {"drawCount", 2}});
    const auto dew = SkillCard("DewShield", {{"DrawCount", 2}});
    ASSERT_TRUE(Play(thunder, enemy));
    EXPECT_THAT(Hand(), testing::ElementsAre(dew));
    EXPECT_EQ(enemy.Layers("Electricity"), 2);
    ASSERT_TRUE(Play(dew, plant));
    EXPECT_THAT(Hand(), testing::ElementsAre(thunder));
    EXPECT_EQ(plant.Layers("BufferTemp"), 1);
}

// Two twins and one other plant make two kinds. Counting plants would draw 3, and the enemy adds
// nothing. The deck of five is large enough not to limit the result.
TEST_F(HandCards, HarvestCountsKinds) {
    const CardType twin = DefinePlant();
    setup.deck.assign(5, twin);
    Place({0, 0}, twin, false);
    Place({0, 1}, twin, false);
    Plant({0, 2});
    Enemy({3, 0});
    Play(SkillCard("Harvest"), {2, 2});
    EXPECT_EQ(Hand().size(), 2u);
}

// The reduction of 2 brings 3 to 1 but stops at 0 for the card that costs 1. No EndTurn() is
// called, so the walker's step shows that the card itself ended the turn.
TEST_F(HandCards, ASiestaCheapensTheHandAndEndsTheTurn) {
    const auto dear = PlantCard({.cost = 3});
    const auto cheap = PlantCard({.cost = 1});
    const auto walker = Enemy({3, 0}, {.skills = {"Move"}});
    Play(SkillCard("Siesta", {{"CostReduce", 2}}), {0, 0});
    EXPECT_EQ(dear.Cost(), 1);
    EXPECT_EQ(cheap.Data().ActualSunCost, 0);
    EXPECT_EQ(walker.Where(), (Spot{2, 0}));
}

// At first the hand holds only a plant card, which none of the three can use, so they must finish
// with no pick prepared.
TEST_F(HandCards, ThePickDialogOpensOnlyWhenThereIsAChoice) {
    const auto enemy = Enemy({3, 0}, {.attack = 3});
    PlantCard();
    Play(SkillCard("SofteningCut", {{"PowerReduce", 1}}), enemy);
    Play(SkillCard("Injection"), enemy);
    Play(SkillCard("Bulwark"), Plant({0, 0}));
    EXPECT_EQ(enemy.Attack(), 2);

    const auto held = SkillCard("Rake");
    // The answer is prepared before the play, because the dialog opens during it.
    WillPick({0});
    Play(SkillCard("SofteningCut"), enemy);
    EXPECT_TRUE(held.Has("Exhaust"));
    WillPick({0});
    // The 50 damage is far beyond the enemy's health, so the pick must still work after the target
    // has died.
    Play(SkillCard("Injection", {{"Damage", 50}}), enemy);
    EXPECT_FALSE(held.Has("Exhaust"));
}

// In the frame in which the played card leaves play, and its effect begins, `takeAway` removes something and gives
// back a way to return it, which runs on the next frame.
void TakeAwayWhenPlayed(Tracked* owner, const Unit& played, std::function<std::function<void()>()> takeAway) {
    // The event comes for every card that leaves play, hence the comparison. takeAway() runs at
    // once, as the argument is evaluated, and only the function it returns waits for the next
    // frame.
    EventMgr::AddListener<GameEventMessage::OnCardKilled>(
        {owner, [card = played.card, takeAway](Shared<GameEventMessage::OnCardKilled> message) {
             if (message->deadCard == card) GameManager::Instance()->WaitToNextFrame(takeAway());
         }});
}

// Passed as a function and not called by the test, so the manager stays in place until the chosen
// card is played.
template <class Manager>
std::function<void()> TakeAway() {
    const auto manager = Manager::Instance();
    Manager::SetInstance(nullptr);
    return [manager] { Manager::SetInstance(manager); };
}

// The scenes share one battle and run in order. Each loses something for one frame, has it back
// before the next begins, and must still count as played.
TEST_F(HandCards, WithoutTheManagersThatTheyNeedCardsDoWhatTheyCanAndEndQuietly) {
    const auto enemy = Enemy({3, 0}, {.attack = 3, .health = 30});
    const auto plant = Plant({0, 0});
    const auto exhausting = SkillCard("Rake").With("Exhaust");
    const auto plain = SkillCard("Rake");
    setup.deck = {DefinePlant()};

    SetSun(5);
    // Only the cost is taken, 5 - 1 = 4; the doubling is left out.
    const auto parhelion = SkillCard("Parhelion", {}, {.cost = 1});
    TakeAwayWhenPlayed(this, parhelion, TakeAway<BattleManager>);
    EXPECT_TRUE(Play(parhelion, {0, 1}));
    EXPECT_EQ(Sun(), 4);

    // The attack still falls from 3 to 2, but without the hand no card can be picked, so the plain
    // rake is not marked.
    const auto cut = SkillCard("SofteningCut", {{"PowerReduce", 1}});
    TakeAwayWhenPlayed(this, cut, TakeAway<HandManager>);
    EXPECT_TRUE(Play(cut, enemy));
    EXPECT_EQ(enemy.Attack(), 2);
    EXPECT_FALSE(plain.Has("Exhaust"));

    // The 4 damage lands, 30 to 26, and the rake that could have lost its Exhaust keeps it.
    const auto injection = SkillCard("Injection", {{"Damage", 4}});
    TakeAwayWhenPlayed(this, injection, TakeAway<HandManager>);
    EXPECT_TRUE(Play(injection, enemy));
    EXPECT_EQ(enemy.Health(), 26);
    EXPECT_TRUE(exhausting.Has("Exhaust"));

    const auto bulwark = SkillCard("Bulwark", {{"Defence", 3}});
    TakeAwayWhenPlayed(this, bulwark, TakeAway<DeckManager>);
    EXPECT_TRUE(Play(bulwark, plant));
    EXPECT_EQ(plant.Armor(), 3);
    EXPECT_THAT(ExhaustPile(), testing::IsEmpty());

    const auto run = RogueManager::Instance();
    // Taken while the player is still in place, because the run has none during the jar's effect.
    // The returned function holds the player meanwhile and puts it back.
    const CardDataList& deck = run->GetPlayerCardInventory()->CardList();
    const std::size_t deckSize = deck.size();
    const auto jar = SkillCard("SpecimenJar");
    TakeAwayWhenPlayed(this, jar, [run]() -> std::function<void()> {
        return [run, player = std::exchange(run->player, nullptr)] { run->player = player; };
    });
    // The enemy dies of the jar, yet the deck does not grow, since there was no player to give the
    // card to.
    EXPECT_TRUE(Play(jar, Enemy({3, 1}, {.health = 5})));
    EXPECT_FALSE(At({3, 1}));
    EXPECT_EQ(deck.size(), deckSize);

    const auto dear = PlantCard({.cost = 3});
    const auto siesta = SkillCard("Siesta", {{"CostReduce", 2}});
    TakeAwayWhenPlayed(this, siesta, TakeAway<HandManager>);
    EXPECT_TRUE(Play(siesta, {0, 1}));
    // The cost stays at 3 without the hand, and the input must be free all the same.
    EXPECT_EQ(dear.Cost(), 3);
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(HandCards, ABulwarkExhaustsThePickFromTheDrawPile) {
    setup.deck = {DefinePlant(), DefinePlant()};
    Plant({1, 2});
    const auto bulwark = SkillCard("Bulwark");
    // The screen positions are read from the objects, so the cards must have stopped moving before
    // the clicks.
    Settle();
    // By pointer, because the dialog has to answer while the card holds the input.
    for (const auto& object : {bulwark->Object(), Cell({1, 2})->Object()}) {
        game.Click(Vec2(Camera::Main()->WorldToScreen(object->Position())));
        game.Wait(1);
    }
    // Escape must not close the dialog, or the two clicks after it would find nothing to press.
    game.Press(Key::Escape);
    game.Click("Cell1");
    game.Click("CollectionConfirm");
    Settle();
    EXPECT_TRUE(MyInput::IsEnabled());
    ASSERT_EQ(ExhaustPile().size(), 1u);
    // Cells count from zero, so Cell1 is the second card of the deck. The other one stays in the
    // draw pile.
    EXPECT_EQ(ExhaustPile()[0].Type(), setup.deck[1]);
    EXPECT_EQ(DrawPile().size(), 1u);
}

} // namespace
