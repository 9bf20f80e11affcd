// The card offers, and the two rooms that make them.

#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"
#include "game/rooms/RoomTest.h"
#include "game/rooms/offer/CardOptionReceiver.h"
#include "game/run/Player.h"
#include "game/run/RoomInterfaces.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ne;
using testing::SizeIs;

// Enters the offer rooms and plays them by clicks on named offers. A reward has two groups, plants
// first and skill cards after, and a pick or a skip moves on to the next one.
class CardOffers : public RoomTest {
protected:
    // Reads one field from every offer on show, chosen by a pointer to member. The tests use a
    // position in this list together with the number in a name, so entry 1 has to be the card of
    // Offer_1.
    template <class T>
    static std::vector<T> Offered(T CardData::* field) {
        std::vector<T> values;
        for (const auto& offer : Scene::FindComponents<CardOptionReceiver>())
            values.push_back(offer->driver->Data().*field);
        return values;
    }
    static std::vector<CardType> Types() { return Offered(&CardData::CardType); }
    static bool IsMarked(int index) {
        return Scene::FindComponents<CardOptionReceiver>().at(index)->driver->CardView()->IsOutlineActive();
    }

    // The config is handed over through the callback that Enter gets, which receives the room
    // itself. It is captured by value, so it does not depend on this call's argument staying
    // alive.
    void EnterReward(SceneCardOptionConfig config = {}) {
        Enter(SceneType::CardOption,
              [config](const ::Ref<SceneBase>& room) { room.As<ICardOptionRoom>()->Init(config); });
    }
    // Face-down cards need one click to turn over before the click that takes them. The wait at
    // the end lets the next group arrive before a test reads it.
    void Pick(std::string_view offer) {
        if (GameSettings::NeedFlipCard) Click(offer);
        game.Click(offer);
        game.Wait(2);
    }
    // Clicks through whatever the guide has to say.
    void ListenUntil(const std::function<bool()>& done) {
        // Waits first and clicks only when the wait fails, so nothing is clicked once the
        // condition holds. The 200 clicks bound a guide that never finishes.
        for (int clicks = 0; clicks < 200 && !game.WaitUntil(done, 1); ++clicks) game.Click(Vec2(640, 200));
        ASSERT_TRUE(done());
        game.Wait(0.7f);
    }

    // Set when the fixture is built, before the test body can change the deck, so the tests can
    // state their results as a difference.
    const int startingDeck = Count(Deck());
};

TEST_F(CardOffers, RewardGivesAPlantThenASkillCard) {
    EnterReward();
    EXPECT_THAT(Offered(&CardData::CardClass), AllOf(SizeIs(3), Each(CardClass::Creature)));
    // Read before the pick, because afterwards the offers on show are those of the second group.
    const CardType wanted = Types().at(1);
    Pick("Offer_1");
    EXPECT_EQ(Deck().back()->CardType, wanted);
    EXPECT_THAT(Offered(&CardData::CardClass), AllOf(SizeIs(3), Each(Ne(CardClass::Creature))));
    Click("Skip");
    ExpectRoom(SceneType::OverWorld);
    EXPECT_EQ(Count(Deck()), startingDeck + 1);
}

TEST_F(CardOffers, FaceDownCardsAndTwoStepClicksTakeNothingUntilConfirmed) {
    SetClickModes(true, true);
    EnterReward();
    const auto faceUp = [] {
        std::vector<bool> up;
        for (const auto& offer : Scene::FindComponents<CardOptionReceiver>()) up.push_back(offer->IsTurnFront());
        return up;
    };
    game.Click(game.PointOf("Offer_1"), kRightButton);
    game.Idle();
    EXPECT_THAT(faceUp(), Each(false)) << "only the primary button turns a card over";
    Click("Offer_0");
    EXPECT_THAT(faceUp(), ElementsAre(true, false, false));
    EXPECT_FALSE(CanClick("ConfirmButton"));
    // The first click marks the open card 0, the second turns card 2 over, and the third marks
    // card 2, which takes the mark from card 0. The deck stays as it was until ConfirmButton is
    // clicked.
    for (const char* offer : {"Offer_0", "Offer_2", "Offer_2"}) Click(offer);
    EXPECT_FALSE(IsMarked(0));
    EXPECT_TRUE(IsMarked(2));
    EXPECT_EQ(Count(Deck()), startingDeck);

    const CardType wanted = Types().at(2);
    Click("ConfirmButton");
    EXPECT_EQ(Count(Deck()), startingDeck + 1);
    EXPECT_EQ(Deck().back()->CardType, wanted);
}

TEST_F(CardOffers, SkippingDuringAPickEndsOnlyThatGroup) {
    EnterReward();
    // Skip follows at once, while the pick is still running. The pick still counts, giving one
    // more card, and the second group must be waiting with its 3 offers; a skip that reached it
    // too would have left the room.
    game.Click("Offer_0");
    game.Click("Skip");
    game.Wait(5);
    EXPECT_EQ(Room(), SceneType::CardOption);
    EXPECT_THAT(Clickable("Offer_"), SizeIs(3));
    EXPECT_EQ(Count(Deck()), startingDeck + 1);
}

TEST_F(CardOffers, OneRefreshAVisitWhichCannotCostTheLastSanity) {
    EnterReward();
    // A refresh costs 5. At 5 it would leave 0 and is refused; at 6 it leaves 1 and is allowed.
    // The step after each change gives the button time to follow.
    Data().SetHealth(5);
    game.Step();
    EXPECT_FALSE(CanClick("Refresh"));
    Data().SetHealth(6);
    game.Step();
    const auto before = Types();
    Click("Refresh");
    EXPECT_EQ(Data().Health(), 1);
    EXPECT_THAT(Types(), AllOf(SizeIs(3), Ne(before)));

    // With 40 the price is no obstacle, so the button can be off in the second group only because
    // the visit's refresh has been used.
    Data().SetHealth(40);
    Click("Skip");
    EXPECT_FALSE(CanClick("Refresh"));
}

TEST_F(CardOffers, AReloadRepeatsTheOffersAndTheRefresh) {
    // Notes three sets of offers: on arrival, after the refresh, and the second group after a
    // pick. Running it again after the reload must give the same three, so reloading cannot be
    // used to draw better cards.
    const auto visit = [this] {
        std::vector<std::vector<CardType>> seen{Types()};
        Click("Refresh");
        seen.push_back(Types());
        Pick("Offer_0");
        seen.push_back(Types());
        return seen;
    };
    EnterReward();
    const auto first = visit();
    Reload();
    // The card picked before the reload is gone again; the room starts over from its entry.
    EXPECT_EQ(Count(Deck()), startingDeck);
    EXPECT_EQ(visit(), first);
}

TEST_F(CardOffers, ABossGivesEpicCardsAndThenItsChest) {
    // Given before the room is entered; with it a group shows 4 cards where the other tests see 3.
    RogueManager::Instance()->player->AddItem(ItemType::Doll);
    EnterReward({.allowRefresh = false,
                 .forceEpicOnly = true,
                 .goToChestAfterExit = true,
                 .chestItemCount = 3,
                 .chestIsBossItem = true});
    for (int group = 0; group < 2; ++group) {
        EXPECT_THAT(Offered(&CardData::CardRarity), AllOf(SizeIs(4), Each(CardRarity::Epic)));
        EXPECT_FALSE(CanClick("Refresh"));
        // Both groups are skipped, since leaving the second is what leads on to the chest.
        Click("Skip");
    }
    ExpectRoom(SceneType::Chest);
    Click("Chest");
    EXPECT_THAT(Clickable("Option_"), SizeIs(3));
}

TEST_F(CardOffers, EmptyOffersStrandNobody) {
    // With no pools there is nothing to offer, and the room has to lead back to the map without
    // any click.
    CardPoolMgr::BuildPoolDictionary({}, "none");
    SceneSwitcher::Instance()->Switch(SceneType::CardOption);
    ExpectRoom(SceneType::OverWorld);
    EXPECT_EQ(Count(Deck()), startingDeck);
    // The pools are static, so they are reset here for the tests that follow.
    CardPoolMgr::Reset();
}

TEST_F(CardOffers, TheIntroShowsTheDeckPageByPageAndOffersTwoCards) {
    // Nine cards are more than the first page is expected to hold, so Card_8, the ninth, is looked
    // for after one Continue.
    SetDeck(std::vector(9, CardType::Sunflower));
    Enter(SceneType::Start);
    ListenUntil([] { return CanClick("Continue"); });
    Click("Continue");
    EXPECT_TRUE(GameSession::Find("Card_8"));
    Click("Continue");
    ListenUntil([] { return CanClick("Skip"); });
    Pick("Offer_0");
    Pick("Offer_0");
    ListenUntil([] { return Room() == SceneType::OverWorld; });
    ASSERT_EQ(Count(Deck()), 11);
    // The old deck fills places 0 to 8, so the two picks sit at 9 and 10: first the plant, then
    // the skill card.
    EXPECT_TRUE(Deck()[9]->IsCreature());
    EXPECT_FALSE(Deck()[10]->IsCreature());
}

TEST_F(CardOffers, TheFirstIntroShowsTheMapAndOffersNothing) {
    // Set before the scene is entered, so that the intro starts in its form for a first game.
    SceneDataBridge::FirstPlayThisGame = true;
    Enter(SceneType::Start);
    const auto map = Scene::FindObject("MapLegend");
    // The legend must come up at some point and be hidden again by the time Continue can be
    // clicked.
    ListenUntil([&] { return map->IsActiveSelf(); });
    ListenUntil([] { return CanClick("Continue"); });
    EXPECT_FALSE(map->IsActiveSelf());
    ListenUntil([] { return Room() == SceneType::OverWorld; });
    EXPECT_EQ(Count(Deck()), startingDeck);
}
