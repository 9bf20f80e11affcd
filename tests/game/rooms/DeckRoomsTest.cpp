// The rooms that work on the cards of the deck: campfire, lake, copy and merge.

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/event/EventMgr.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/effects/FloatTextUI.h"
#include "game/rooms/RoomTest.h"
#include "game/rooms/upgrade/UpgradeContent.h"
#include "game/rooms/widgets/CardDisplayer.h"
#include "game/rooms/widgets/CardSlot.h"
#include "game/rooms/widgets/UpgradeOptionElement.h"
#include "game/services/messages/GameEventMessage.h"

using testing::AllOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using enum CardType;

class DeckRooms : public RoomTest {
protected:
    // The deck entries that the grid lists.
    static CardDataList Listed() {
        // Keeps the displayer's own order, so the tests can match it with ElementsAre. A card that
        // is missing from the displayer gives a null entry instead of a crash, and the comparison
        // then fails on it.
        CardDataList entries;
        for (const auto& card : Scene::FindComponent<CardDisplayer>()->Cards())
            entries.push_back(card ? card->cardData : nullptr);
        return entries;
    }
    static std::string TextOf(std::string_view option) {
        return Scene::FindObject(option)->Get<UpgradeOptionElement>()->text->GetText();
    }
    void ClickAll(std::initializer_list<const char*> names) {
        for (const char* name : names) Click(name);
    }
};

// Confirm is pressed with nothing picked in the three rooms that have the button, and Leave must
// still work after it. The campfire has no Confirm at this point, but its Upgrade and Remove must
// be out of reach while the deck is empty.
TEST_F(DeckRooms, EachCanBeLeftWithNothingToChoose) {
    SetDeck({});
    for (const SceneType room : {SceneType::Fire, SceneType::Lake, SceneType::CardCopy, SceneType::Merge}) {
        SCOPED_TRACE(EnumName(room));
        Enter(room);
        if (room != SceneType::Fire) Click("Confirm");
        EXPECT_FALSE(CanClick("Upgrade") || CanClick("Remove"));
        Click("Leave");
        ExpectRoom(SceneType::OverWorld);
    }
    EXPECT_THAT(Deck(), IsEmpty());
}

// Each visit is reloaded just after its last click, while the room's effect is still pending, and
// 15 seconds give a leftover action the time to show itself. A copy made late would leave three
// cards, a merge one, and a lake skill would set the mark.
TEST_F(DeckRooms, WhatARoomHadStillToDoDiesWithAReload) {
    SetDeck({Podslinger, Sunflower});
    const std::pair<SceneType, std::vector<const char*>> visits[] = {
        {SceneType::Lake, {"Card_0", "Confirm", "Option_0"}},
        {SceneType::CardCopy, {"Card_0", "Confirm"}},
        {SceneType::Merge, {"Card_0", "Card_0", "Confirm"}}};
    for (const auto& [room, clicks] : visits) {
        SCOPED_TRACE(EnumName(room));
        Enter(room);
        for (const char* name : clicks) Click(name);
        Reload();
        game.Wait(15);
        // The lake is expected after the copy and merge visits too: entering those rooms must
        // leave the lake's save as the one that Reload reads.
        EXPECT_EQ(Room(), SceneType::Lake);
        ASSERT_THAT(Deck(), SizeIs(2));
        EXPECT_FALSE(Deck()[0]->IsLakeSkilled);
    }
}

TEST_F(DeckRooms, AReplacedCardGoesBackToItsPlaceOnItsPage) {
    // Ten cards make two pages, Card_0 to Card_7 and Card_8 to Card_9.
    SetDeck(std::vector(10, Sunflower));
    Enter(SceneType::CardCopy);
    // PrevPage on the first page and the second NextPage on the last one must change nothing, so
    // Card_8 is within reach. Picking Card_9 afterwards sends Card_8 back to the second page.
    ClickAll({"PrevPage", "NextPage", "NextPage", "Card_8"});
    EXPECT_THAT(Clickable("Card_"), ElementsAre("Card_9"));
    Click("Card_9");
    EXPECT_THAT(Clickable("Card_"), ElementsAre("Card_8"));
    ClickAll({"PrevPage", "Card_2"});
    // Seven of eight are left on this page; Card_9, which Card_2 has replaced, must turn up on the
    // other page and not on this one.
    EXPECT_THAT(Clickable("Card_"), AllOf(SizeIs(7), Not(Contains("Card_2"))));
    Click("NextPage");
    EXPECT_THAT(Clickable("Card_"), ElementsAre("Card_8", "Card_9"));
}

TEST_F(DeckRooms, ACopyIsUpgradedAlone) {
    SetDeck({Podslinger});
    Enter(SceneType::CardCopy);
    ClickAll({"Card_0", "Confirm"});
    ExpectRoom(SceneType::OverWorld);
    ASSERT_THAT(Deck(), SizeIs(2));

    // Each upgrade in the table has to change at least one of these four values, or the loop below
    // fails for it.
    const auto stats = [](const CardData& data) {
        return std::tuple(data.AttackDamage(), data.AttackRange(), data.AttackMultiplier(), data.SunCost());
    };
    // The upgrades go through the player's cards while the numbers are read from the deck's data,
    // so an upgrade must reach the data behind its card. The original at index 0 must keep its
    // numbers throughout, which fails if the copy shares its data.
    const auto cards = ThePlayer().Inventory()->GetCard();
    const auto before = stats(*Deck()[0]);
    EXPECT_EQ(stats(*Deck()[1]), before);
    for (const auto& content : UpgradeContent::All()) {
        const auto last = stats(*Deck()[1]);
        content.OnUpgrade(*cards[1]);
        EXPECT_NE(stats(*Deck()[1]), last) << content.UpgradeTip;
        EXPECT_EQ(stats(*Deck()[0]), before) << content.UpgradeTip;
    }
    // Every room builds its own cards on the deck's data, which must not apply an upgrade again.
    const auto upgraded = stats(*Deck()[1]);
    Enter(SceneType::Fire);
    EXPECT_EQ(stats(*Deck()[1]), upgraded);
    Reload();
    EXPECT_EQ(stats(*Deck()[1]), upgraded);
}

TEST_F(DeckRooms, MergingReplacesTwoEntriesWithOne) {
    SetDeck({Podslinger, SunSlash, Sunflower, WaterChestnut});
    // A copy of the list, because the merge changes the live one and the old entries are needed to
    // tell which of them stayed.
    const CardDataList deck = Deck();
    int announced = 0;
    EventMgr::AddListener<GameEventMessage::OnCardMerged>({this, [&] { ++announced; }});
    Enter(SceneType::Merge);
    Click("Card_0");
    // SunSlash is not offered for a merge, so deck[1] is missing here along with the card just
    // picked.
    EXPECT_THAT(Listed(), ElementsAre(deck[2], deck[3]));
    // The first Confirm comes with one card chosen and must do nothing. The sunflower, picked next
    // as the partner, gives way to the water chestnut, so deck[0] and deck[3] are used up and a
    // new entry stands at the end.
    ClickAll({"Confirm", "Card_0", "Card_1", "Confirm"});
    EXPECT_THAT(Deck(), ElementsAre(deck[1], deck[2], Not(AnyOfArray(deck))));
    ExpectRoom(SceneType::OverWorld);
    EXPECT_EQ(announced, 1);
}

TEST_F(DeckRooms, GoingBackInTheMergeListsEveryPlantOnce) {
    SetDeck({Podslinger, Sunflower, WaterChestnut});
    Enter(SceneType::Merge);
    ClickAll({"Card_0", "Card_1"});
    // A right click takes back both picks. Counting the display objects as well shows that no
    // picked card stays behind next to its listed twin.
    game.Click(Vec2(640, 150), kRightButton);
    game.Wait(1);
    EXPECT_EQ(Listed(), Deck());
    EXPECT_THAT(Scene::FindComponents<CardForDisplay>(), SizeIs(3));
    ClickAll({"Card_2", "Back"});
    EXPECT_EQ(Listed(), Deck());
}

TEST(UpgradeTable, RollsFollowTheWeights) {
    EXPECT_EQ(UpgradeContent::TotalWeight(), 100);
    // The pairs are the first and last roll of each range: 0 to 39, 40 to 69, 70 to 79 and 80 to
    // 99, which are weights of 40, 30, 10 and 20. Addresses are compared, so ForRoll has to return
    // an element of the table itself.
    for (const auto& [roll, index] : {std::pair(0, 0), {39, 0}, {40, 1}, {69, 1}, {70, 2}, {79, 2}, {80, 3}, {99, 3}})
        EXPECT_EQ(&UpgradeContent::ForRoll(roll), &UpgradeContent::All()[index]) << roll;
}

TEST_F(DeckRooms, TheCampfireUpgradesAPlantThatWasNotUpgradedYet) {
    SetDeck({Podslinger, SunSlash, Podslinger});
    // Set before the room is entered, so that the mark is in the save and still holds after the
    // reload.
    Deck()[0]->IsFireUpgraded = true;
    Enter(SceneType::Fire);
    const std::string offered = TextOf("Upgrade");
    Reload();
    EXPECT_EQ(TextOf("Upgrade"), offered);

    ClickAll({"Upgrade", "Confirm"});
    EXPECT_THAT(Listed(), ElementsAre(Deck()[2]));
    ClickAll({"Card_0", "Confirm"});
    ExpectRoom(SceneType::OverWorld);
    // The other Podslinger serves as the measure of an unchanged cost. An upgrade that lowers the
    // cost must leave the entry unmarked, and any other must mark it.
    const bool cheaper = Deck()[2]->ActualSunCost < Deck()[0]->ActualSunCost;
    EXPECT_EQ(cheaper, offered.find("费用-1") != std::string::npos);
    EXPECT_EQ(Deck()[2]->IsFireUpgraded, !cheaper);
}

// While the close view lingers on the upgraded card, its tip has risen clear of it, so the changed card is seen whole.
TEST_F(DeckRooms, TheUpgradedCardIsSeenUnderItsTip) {
    SetDeck({Podslinger});
    Enter(SceneType::Fire);
    ClickAll({"Upgrade", "Card_0"});
    const auto card = Scene::FindComponent<CardSlot>()->GetCurrentCard();
    // Clicked through the game and not through Click, whose extra 0.7 seconds would shift the
    // moment that is measured.
    game.Click("Confirm");
    game.Wait(1.3f);
    // The rectangles mean something only while the close view is still up, before the room is
    // left.
    ASSERT_EQ(Room(), SceneType::Fire);
    // The box starts inside out, so the first corner sets both ends. The four corners of the
    // card's top are then projected to the canvas, which gives the face's bounds there even when
    // the card is tilted.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float x : {-CardView::kWidth / 2, CardView::kWidth / 2}) {
        for (const float z : {-CardView::kLength / 2, CardView::kLength / 2}) {
            const Vec2 point = Canvas::WorldToCanvas(card->Object()->TransformPoint({x, CardView::kThickness, z}));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Rect face = Rect::FromCorners(low, high);
    std::vector<Rect> tips;
    for (const auto& text : Game::UI::FloatTextUI::Instance()->Object()->GetAllInChildren<Text>()) {
        if (text->Object()->IsActiveInHierarchy() && !text->GetText().empty())
            tips.push_back(RectOf(text->Object())->CanvasRect());
    }
    ASSERT_THAT(tips, SizeIs(1));
    const Rect& tip = tips[0];
    // Two rectangles overlap only if they do so on both axes; ones that merely touch at an edge
    // pass.
    EXPECT_FALSE(tip.x < face.Max().x && face.x < tip.Max().x && tip.y < face.Max().y && face.y < tip.Max().y);
}

TEST_F(DeckRooms, AnInheritedUpgradeIsNotOfferedAgain) {
    const auto upgrades = UpgradeContent::All();
    const auto parent = CardFactory::CreateCard(Podslinger);
    upgrades[0].OnUpgrade(*parent);
    const auto merged = ThePlayer().FormulaManager->TryGetMergedCard(parent, CardFactory::CreateCard(Sunflower));
    EXPECT_FALSE(upgrades[0].CanUpgrade(*merged));
    // The second upgrade is the control: a merged card that refused every upgrade would pass the
    // line above.
    EXPECT_TRUE(upgrades[1].CanUpgrade(*merged));
}

TEST_F(DeckRooms, AQuickCancelAtTheCampfireBringsTheActionsBack) {
    SetDeck({Podslinger, Sunflower});
    Enter(SceneType::Fire);
    for (const auto& [action, cancel] : {std::pair("Upgrade", "Back"), {"Remove", "CollectionClose"}}) {
        game.Click(action);
        // Three steps are too few for the action to finish opening, so the cancel arrives in the
        // middle of it.
        game.Step(3);
        game.Click(cancel);
        Settle();
        EXPECT_TRUE(CanClick("Sleep")) << action;
    }
    const int money = Data().Money();
    ClickAll({"Remove", "Cell0", "CollectionConfirm"});
    ExpectRoom(SceneType::OverWorld);
    EXPECT_THAT(Deck(), SizeIs(1));
    // Removing a card costs nothing here, unlike in the store.
    EXPECT_EQ(Data().Money(), money);
}

TEST_F(DeckRooms, SleepRestoresHalfTheMaximum) {
    Data().SetMaxHealth(75);
    // Half of 75 is rounded down to 37: 10 becomes 47, while 70 would become 107 and stops at the
    // maximum.
    for (const auto& [before, after] : {std::pair(10, 47), {70, 75}}) {
        Data().SetHealth(before);
        Enter(SceneType::Fire);
        Click("Sleep");
        ExpectRoom(SceneType::OverWorld);
        EXPECT_EQ(Data().Health(), after);
    }
}

TEST_F(DeckRooms, TheLakeMarksAPlantOnce) {
    SetDeck({SunSlash, Podslinger, WaterChestnut});
    const auto skills = [this] {
        // Card_0 is Deck()[1], since SunSlash is not listed at the lake.
        ClickAll({"Card_0", "Confirm"});
        return std::vector{TextOf("Option_0"), TextOf("Option_1"), TextOf("Option_2")};
    };
    Enter(SceneType::Lake);
    const auto offered = skills();
    Reload();
    EXPECT_EQ(skills(), offered);

    const auto entries = Deck()[1]->SkillEntries.size();
    game.Click("Option_0");
    // The skill is given between 6.8 and 7.2 seconds after the click, so a change to the length of
    // the lake's sequence needs new numbers here.
    game.Wait(6.8f);
    EXPECT_FALSE(Deck()[1]->IsLakeSkilled);
    game.Wait(0.4f);
    EXPECT_THAT(Deck()[1]->SkillEntries, SizeIs(entries + 1));
    ExpectRoom(SceneType::OverWorld);
    Enter(SceneType::Lake);
    EXPECT_THAT(Listed(), ElementsAre(Deck()[2]));
}
