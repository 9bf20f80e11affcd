/*
 * Covers a card's data by itself and then the decks that hold it. The first group checks what a
 * clone shares, how health is limited, what a saved card keeps, and how painted pictures are
 * decoded and shared. The second changes an inventory and the battle piles through CardInventory,
 * DeckUtils and FriendlyPlantStatModifier. Identity matters in both: clones and loaded copies may
 * share calculators, bytes or textures, while deck entries are told apart by object and not by
 * content.
 */
#include "engine/assets/JsonRecord.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/cards/CardRules.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/deck/DeckUtils.h"
#include "game/cards/deck/FriendlyPlantStatModifier.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RogueManager.h"

using testing::ElementsAre;
using testing::HasSubstr;

using CardState = CardRules;

TEST_F(CardState, ACloneSharesEveryStackButTheDamage) {
    const auto data = CardFactory::CreateCardData(DefinePlant({.attack = 1, .cost = 2}));
    const auto clone = data->Clone();
    const auto plusOne = [](int value) { return value + 1; };
    clone->AttackDamageCalculator().AddPass("test", 0, plusOne);
    clone->AttackRangeCalculator().AddPass("test", 0, plusOne);
    clone->SunCostCalculator().AddPass("test", 0, plusOne);
    // The pass was added to the clone, and the original keeps 1 because the damage calculator is
    // its own. The range calculator is shared, so the original's range goes from 1 to 2.
    EXPECT_EQ(data->AttackDamage(), 1);
    EXPECT_EQ(data->AttackRange(), 2);
    clone->ResetBonus();
    EXPECT_EQ(data->AttackRange(), 1);
    // ResetBonus cleared the shared range pass but left the one on the cost, which stays at 2 + 1.
    EXPECT_EQ(data->SunCost(), 3);
    data->IsXCost = true;
    EXPECT_EQ(data->SunCost(), 0);
    EXPECT_EQ(data->DisplaySunCostText(), "X");
}

TEST_F(CardState, OnlyFriendlyCreaturesMayOutgrowTheirHealth) {
    const Unit plant = CardFactory::CreateCard(DefinePlant());
    const Unit enemy = CardFactory::CreateCard(DefineEnemy(), true);
    GameGloabalState::IgnoreFriendlyHealthUpperLimit = true;
    // The flag is global, so it is cleared on any way out of the test, or it would lift the health
    // limit in later ones.
    const ScopeExit restore([] { GameGloabalState::ClearState(); });
    for (const Unit& unit : {plant, enemy}) unit.Data().SetHealth(15);
    EXPECT_EQ(plant.Health(), 15);
    EXPECT_EQ(enemy.Health(), 10);
}

TEST_F(CardState, TheSavedFormKeepsAllButTheStacksAndIsClampedOnReading) {
    const Unit plant = Unit(CardFactory::CreateCard(DefinePlant())).With("Heirloom", 3);
    ConfigLoader::CardConfigsDic[plant.Type()]->CardArt = "Image/Cards/Sunflower";
    const Image painting(6, 4, {200, 10, 10, 255});
    plant.Data().SetCustomArt(&painting);
    plant.Data().IsFireUpgraded = true;
    plant.Data().SetHealth(1);
    plant.Data().SetDefence(7);
    Json saved = ToJson(plant.Data());

    CardData loaded;
    FromJson(JsonField(saved, JsonRules::Lenient), loaded);
    // Comparing a second save with the first covers the whole saved form without naming its
    // fields.
    EXPECT_EQ(ToJson(loaded).Dump(), saved.Dump());
    EXPECT_EQ(loaded.Health(), 1);
    EXPECT_EQ(loaded.SkillEntries.back(), (SkillEntryData{"Heirloom", 3, true}));
    // Calculator passes are not saved, so after loading the computed damage is simply the stored
    // number.
    EXPECT_EQ(loaded.AttackDamage(), loaded.ActualDamage);
    EXPECT_EQ(loaded.GetDisplayArtSprite()->PixelSize(), Vec2(6, 4));

    // Read into the same object, and fields that are absent keep their values: no card type is
    // given here, yet the art below is found through the type loaded earlier. Health is cut to the
    // new maximum of 4, and a painting that gives no picture falls back to the configured art.
    saved = Json::Parse(R"({"Health": 50, "MaxHealth": 4, "Defence": 999, "SunCost": 3, "CustomArtPngData": "AAAA"})");
    FromJson(JsonField(saved, JsonRules::Lenient), loaded);
    EXPECT_EQ(loaded.Health(), 4);
    EXPECT_EQ(loaded.Defence(), 999);
    EXPECT_EQ(loaded.GetDisplayArtSprite()->name, "Image/Cards/Sunflower");
    // Armour past its cap, or below nothing, no setter stores.
    for (const char* armour : {R"({"Defence": 1000})", R"({"Defence": -1})"}) {
        EXPECT_THROW(FromJson(JsonField(Json::Parse(armour), JsonRules::Lenient), loaded), std::invalid_argument);
    }
}

// A run may hold many cards painted alike, each with its own copy of the bytes, and a save may be edited: a picture is
// decoded once for all of them, at the size that a card shows it. The board paints at its own size, so a larger
// painting, which only an edited file holds, is never decoded.
TEST_F(CardState, CardsPaintedAlikeShareOnePictureAndOneLargerThanTheBoardIsNotShown) {
    const Unit plant = CardFactory::CreateCard(DefinePlant());
    const Image strip(CardData::kPaintingSize.x, CardData::kPaintingSize.y / 4, {10, 200, 10, 255});
    plant.Data().SetCustomArt(&strip);
    const Json saved = ToJson(plant.Data());
    std::vector<Shared<CardData>> deck;
    for (int copy = 0; copy < 3; ++copy) {
        // Each round adds a loaded card and its clone, so the deck ends with six entries, and
        // deck[1] is the clone of deck[0].
        const auto& loaded = deck.emplace_back(MakeShared<CardData>());
        FromJson(JsonField(saved, JsonRules::Lenient), *loaded);
        deck.push_back(loaded->Clone());
    }
    const auto picture = deck.front()->GetDisplayArtSprite()->texture;
    for (const auto& card : deck) EXPECT_EQ(card->GetDisplayArtSprite()->texture.get(), picture.get());
    // The full-width strip of 1800 x 300 is decoded at half its size, 900 x 150.
    EXPECT_EQ(picture->Size(), strip.Size() / 2);
    EXPECT_EQ(picture->OwnedImage().At(0, 0), (Pixel{10, 200, 10, 255}));
    EXPECT_EQ(deck[1]->CustomArtPngData.get(), deck[0]->CustomArtPngData.get()) << "a clone shares the bytes";

    const Image oversized(CardData::kPaintingSize.x + 1, CardData::kPaintingSize.y / 4, {10, 200, 10, 255});
    plant.Data().SetCustomArt(&oversized);
    // Empties the list of warnings so that the check below sees only what the oversized painting
    // causes.
    TakeWarnings();
    EXPECT_EQ(plant.Data().GetCustomArtSprite(), nullptr);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("A painting of 1801 x 300 is larger than the board"));

    const Image small(6, 4, {200, 10, 10, 255});
    plant.Data().SetCustomArt(&small);
    const auto own = plant.Data().GetDisplayArtSprite()->texture;
    // The first picture is still held above, so its address cannot have been reused and a
    // different pointer does mean a different texture.
    EXPECT_NE(own.get(), picture.get());
    // A painting as small as 6 x 4 is kept pixel for pixel and not halved.
    EXPECT_EQ(own->OwnedImage(), small);
}

using Decks = CardRules;

TEST_F(Decks, EntriesAreToldApartByIdentity) {
    const CardType type = DefinePlant();
    CardInventory deck;
    const auto list = MakeShared<CardDataList>();
    deck.Init(list);
    for (int i = 0; i < 3; ++i) deck.AddCard(CardFactory::GetCardConfig(type));
    // A copy of the pointers, since the list itself changes below. It keeps removed entries alive
    // and still comparable.
    const CardDataList entries = *list;
    int changes = 0;
    deck.OnInventoryChange.Add([&changes] { ++changes; });

    // A clone has the same content but is another object, so nothing is removed and no change is
    // announced.
    deck.RemoveCardsByReference({entries[0]->Clone()});
    EXPECT_EQ(changes, 0);
    // Naming the same entry twice removes it once and announces one change.
    deck.RemoveCardsByReference({entries[1], entries[1]});
    const auto other = CardFactory::CreateCardData(DefinePlant());
    // A null answer leaves an entry alone. Of the two entries left only the first is replaced, so
    // the count is 1 although both have the requested type.
    EXPECT_EQ(deck.ReplaceCards(type, [&](const auto& entry) { return entry == entries[0] ? other : nullptr; }), 1);
    EXPECT_THAT(*list, ElementsAre(other, entries[2]));
    EXPECT_EQ(changes, 2);
    // GetCard wraps the deck's own data, so changes made through it reach the deck, while
    // GetCardClone hands out separate data.
    EXPECT_EQ(deck.GetCard()[0]->cardData, other);
    EXPECT_NE(deck.GetCardClone()[0]->cardData, other);
}

TEST_F(Decks, GivenCardsLandOnTopOfTheirPile) {
    const CardType gift = DefinePlant();
    // No battle has begun, so there is no draw pile. This and the card type None end in a logged
    // error, not an exception.
    DeckUtils::AddCardToDeck(gift, DeckPileType::DrawPile);
    DeckUtils::AddCardToDeck(CardType::None, DeckPileType::InventoryPile);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Draw pile is not available"), HasSubstr("Failed to create")));

    setup.deck = {DefinePlant(), DefinePlant()};
    Begin();
    DeckUtils::AddCardToDeck(gift, DeckPileType::DrawPile);
    DeckUtils::AddCardToDeck(gift, Vec3(0), DeckPileType::InventoryPile);
    // The top of the draw pile is the back of its list.
    EXPECT_EQ(DrawPile().back().Type(), gift);
    // Two cards from the setup and one gift: the card put on the draw pile is for this battle and
    // does not join the inventory.
    EXPECT_EQ(RogueManager::Instance()->GetPlayerCardInventory()->CardList().size(), 3);
}

TEST_F(Decks, AHealthBonusReachesEveryFriendlyCreature) {
    setup.deck = {DefinePlant()};
    const Unit planted = Plant({0, 0});
    const Unit held = PlantCard();
    const Unit enemy = Enemy({3, 0});
    Hurt(planted, 3);
    FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(5);
    // The bonus raises current health together with the maximum: 10 - 3 + 5 = 12, so the wound of
    // 3 remains.
    EXPECT_EQ(planted.Health(), 12);
    // Cards on the board, in hand and in the draw pile are raised, and so is the inventory entry
    // checked next, which keeps the bonus for later battles.
    for (const Unit& unit : {planted, held, DrawPile().at(0)}) EXPECT_EQ(unit.MaxHealth(), 15);
    EXPECT_EQ(RogueManager::Instance()->GetPlayerCardInventory()->CardList()[0]->MaxHealth, 15);
    EXPECT_EQ(enemy.MaxHealth(), 10);
}
