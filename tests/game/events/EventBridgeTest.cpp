/*
 * Calls the event bridge's functions directly, or through shipped events, and checks what they do
 * to the player's money, health, items and deck. A request that needs a choice of cards only opens
 * the card dialog; its effect comes after PickFirst has confirmed a selection, so the deck is read
 * after that call. SetDeck comes before a request, since it decides which cards can be offered.
 * The last tests play whole events in fresh runs, including one that walks every option of the
 * shipped script.
 */
#include "drive/validate/EventRules.h"
#include "engine/assets/AssetIndex.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/events/EventTest.h"
#include "game/events/UniButton.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/events/effects/EF_AddItemRandom.h"
#include "game/events/effects/EF_DeckAddCardRandom.h"
#include "game/run/GameGloabalState.h"
#include "game/run/SanManager.h"
#include "game/services/input/MyInput.h"

using namespace EventEffectBridge;
using testing::ElementsAre;

namespace {

class EventBridge : public EventTest {
protected:
    // This is the player's live list, not a copy, so what a bridge call changes shows up here at
    // the next look.
    static const CardDataList& Deck() { return *Data().inventoryData; }
    static Ref<UICardDisplayManager> Dialog() { return UICardDisplayManager::Instance(); }

    static void SetDeck(const std::vector<CardType>& types) {
        const auto deck = CurrentPlayer()->Inventory();
        deck->RemoveCardsByReference(Deck());
        for (const CardType type : types) deck->AddCard(CardFactory::CreateCardData(type));
    }
    static std::vector<CardType> Types() {
        std::vector<CardType> types;
        for (const auto& card : Deck()) types.push_back(card->CardType);
        return types;
    }
    // Picks from the top of the list until the dialog is content. Returns how many cards it offered.
    int PickFirst() {
        // A request may open the dialog a little later, so the game settles first. A dialog that
        // is still closed then means the request offered nothing.
        game.Idle();
        if (!Dialog()->IsOpen()) return 0;
        const int offered = Count(Dialog()->DisplayList());
        // How many cells get clicked is up to the selection: a request for one card ends after
        // Cell0, one for three after Cell2.
        for (int i = 0; !Dialog()->Selection()->CanConfirm(); ++i) game.Click(fmt::format("Cell{}", i));
        game.Click("CollectionConfirm");
        game.Idle();
        return offered;
    }
};

TEST_F(EventBridge, PaymentsAreWholeOrNothingAndNeverKill) {
    const int money = Data().Money(), sanity = Data().MaxHealth();
    // All three refuse, so the chain runs to its end, and none may have taken a part of its price:
    // the next line still spends the full sum.
    EXPECT_FALSE(SpendMoney(money + 1) || LoseHp(sanity) || LoseMaxHp(sanity));
    // A negative price succeeds but pays nothing out, or the money would not be 0 below. Each call
    // runs only if the one before it succeeded.
    EXPECT_TRUE(SpendMoney(-5) && SpendMoney(money) && LoseMaxHp(sanity - 2));
    EXPECT_TRUE(SanManager::IsInLowSanMode);
    // A gain of 0 reports success without healing: health stays at 1 of 2. The gain of 3 below
    // makes the maximum 5 and then fills it.
    EXPECT_TRUE(LoseHp(1) && GainMaxHpAndHealToFull(0));
    EXPECT_EQ(std::tuple(Data().Money(), Data().Health(), Data().MaxHealth()), std::tuple(0, 1, 2));
    GainMaxHpAndHealToFull(3);
    EXPECT_EQ(Data().Health(), 5);
}

TEST_F(EventBridge, RemovalAndReplacementKeepTheOtherCardsInPlace) {
    SetDeck({CardType::SunSlash, CardType::Sunflower, CardType::SunSlash});
    // Four cards cannot be taken from a deck of three, so no dialog opens and no Silt is gained.
    RequestSelectCardsAndRemoveThenGainCards(4, CardType::Silt, 1);
    EXPECT_EQ(PickFirst(), 0);
    EXPECT_EQ(ReplaceAllCards(CardType::SunSlash, CardType::Rake), 2);
    RequestSelectCardsAndRemoveThenGainCards(1, CardType::Silt, 2);
    // Cell0 holds the Sunflower, although it stands second in the deck: both Rakes are still there
    // afterwards. The dialog's order is therefore not the deck's.
    PickFirst();
    EXPECT_THAT(Types(), ElementsAre(CardType::Rake, CardType::Rake, CardType::Silt, CardType::Silt));
}

TEST_F(EventBridge, ATagIsOfferedOnlyToSkillCardsWithoutItAndIsPaidForRegardless) {
    SetDeck({CardType::Sunflower, CardType::SunSlash});
    // Enough to pay twice, whatever a new run starts with.
    Data().SetMaxHealth(30);
    const int cost = Deck()[1]->ActualSunCost, sanity = Data().MaxHealth();
    // The first round offers the one skill card. By the second it has the tag, so nothing is
    // offered, yet the price of 10 maximum health is taken again: 30, 20, 10.
    for (const int offered : {1, 0}) {
        RequestEventPickSkillForLoyaltyAfterMaxHpLoss();
        EXPECT_EQ(PickFirst(), offered);
    }
    // The tag is looked up on a card made anew from the deck's data, which shows that the data
    // itself carries it.
    EXPECT_TRUE(CardFactory::CreateCard(Deck()[1])->SkillManager->IsContainsSkill("TAG_Loyalty"));
    EXPECT_EQ(Deck()[1]->ActualSunCost, cost + 1);
    EXPECT_EQ(Data().MaxHealth(), sanity - 20);
    // The price is 30 with only 10 left, so the request is refused before it asks for a card.
    RequestLoseMaxHpThenSelectSkillAddTag(sanity, "Retain");
    EXPECT_EQ(PickFirst(), 0);
}

TEST_F(EventBridge, PlantsAreChangedInTheDeckItself) {
    SetDeck({CardType::SunSlash, CardType::Podslinger});
    const int attack = Deck()[1]->AttackDamage();
    RequestSelectPlantForFragilePowerTrade();
    EXPECT_EQ(PickFirst(), 1);
    // Up to three plants may be chosen, so a single one is enough here, unlike a removal, which
    // needs its full number.
    RequestSelectPlantsForMaxHealthBonus(3, 4);
    PickFirst();
    const CardData& plant = *Deck()[1];
    // The trade left the plant at 1 health of 1 with its attack doubled. The bonus of 4 then
    // raises only the maximum, to 5, and does not heal.
    EXPECT_EQ(std::tuple(plant.AttackDamage(), plant.MaxHealth, plant.Health()), std::tuple(2 * attack, 5, 1));
    RequestSelectPlantsForMaxHealthBonus(1, -2);
    PickFirst();
    EXPECT_EQ(plant.MaxHealth, 3);
    RequestSelectRandomPlantsToGain(5, 2);
    EXPECT_EQ(PickFirst(), 5);
    // Two cards were in the deck and two of the five offered plants join them.
    EXPECT_EQ(Count(Deck()), 4);
}

TEST_F(EventBridge, ACardIsTransformedIntoAnotherOfItsKind) {
    const std::vector before{CardType::Silt, CardType::SunSlash, CardType::Sunflower};
    SetDeck(before);
    // Nine is more than the deck holds, and here that means all three cards and not a refusal.
    RequestTransformCardsAndGainWither(9, 1);
    PickFirst();
    // The checks below index up to 3, so a wrong count has to end the test here.
    ASSERT_EQ(Count(Deck()), 4);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Deck()[i]->CardType, before[i]);
    EXPECT_EQ(Deck()[0]->CardClass, CardClass::Status);
    // A skill may turn into a grid card as well; the two classes count as one kind.
    EXPECT_THAT(Deck()[1]->CardClass, testing::AnyOf(CardClass::Skill, CardClass::Grid));
    EXPECT_EQ(Deck()[2]->CardClass, CardClass::Creature);
    EXPECT_EQ(Deck()[3]->CardType, CardType::Wither);
}

TEST_F(EventBridge, AReplacedPickEndsWithNoEffectAndLetsGoOfItsSelection) {
    SetDeck({CardType::Sunflower});
    RequestSelectCardsAndRemoveThenGainCards(1, CardType::Silt, 1);
    game.Idle();
    // Held weakly, so that the test itself does not keep the selection alive and the expiry below
    // tells whether the game let go.
    const std::weak_ptr first = Dialog()->Selection();
    RequestSelectPlantForFragilePowerTrade();
    game.Idle();
    EXPECT_TRUE(first.expired());
    // This answers the second request. Had the first one still been in force, the Sunflower would
    // be gone and a Silt in its place.
    PickFirst();
    EXPECT_THAT(Types(), ElementsAre(CardType::Sunflower));
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventBridge, EffectClassesReadLooseLists) {
    const auto run = [](Game::Events::Effects::EventEffectBase&& effect, const std::string& list) {
        CustomAttribute attribute;
        attribute.cardAttributes.emplace_back().attributeName = "value";
        attribute.ModifyAttribute("value", list);
        effect.Execute(*CurrentPlayer(), attribute);
    };
    SetDeck({});
    // Drops the warnings logged so far, so that the check at the end sees only those of the lists
    // below.
    TakeWarnings();
    // Blank entries are skipped silently and case is ignored; only a name that matches no card is
    // worth a warning. One valid name per list leaves the random draw a single outcome.
    for (const char* list : {" , sunFLOWER ,", " , ", "Nonesuch"})
        run(Game::Events::Effects::EF_DeckAddCardRandom(), list);
    run(Game::Events::Effects::EF_AddItemRandom(), "socks");
    EXPECT_THAT(Types(), ElementsAre(CardType::Sunflower));
    EXPECT_THAT(Data().itemData, ElementsAre(ItemType::Socks));
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::EndsWith("Nonesuch")));
}

// No draw offers the pact, so this bargain is the way to it.
TEST_F(EventBridge, TheHuskSignsItsPactOverForGold) {
    const int money = Data().Money();
    Show("cicada_husk");
    Choose(0);
    EXPECT_EQ(Data().Money(), money + 50);
    EXPECT_THAT(Data().itemData, ElementsAre(ItemType::FragilePact));
    EXPECT_TRUE(GameGloabalState::FriendlyPlantFragilePactActive);
}

TEST_F(EventBridge, AContinuedRunRollsTheSameDice) {
    const auto wager = [&] {
        Show("toad_dice");
        Choose(0);
        return Data().Money();
    };
    std::set<int> outcomes;
    for (int run = 0; run < 6; ++run) {
        StartRun();
        // Saved before the wager, so that continuing leads back to the moment before the roll.
        RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
        const int money = wager();
        outcomes.insert(money);
        game.Restart();
        game.ClickWhenShown("Continue");
        game.SkipDialog();
        EXPECT_EQ(wager(), money);
    }
    EXPECT_EQ(outcomes.size(), 2U) << "both the win and the loss";
}

// Every option that a player could meet, lucky or not, is clicked. A page stays turned for the rest of a run, so each
// path is replayed in a run of its own, and a path that luck took elsewhere is tried again in another run.
TEST_F(EventBridge, EveryOptionOfEveryShippedEventCanBeTaken) {
    constexpr int kTries = 12;
    struct Step {
        int place;
        std::string label;
    };
    using Path = std::vector<Step>;
    // Has to be read before the option is clicked, since the click may put another page in its
    // place.
    const auto labelAt = [](int place) {
        return GameSession::Find(fmt::format("EventOption_{}", place))->object->Get<UniButton>()->Label();
    };
    std::set<std::string> taken;
    const auto choose = [&](Path& path, int place) {
        path.push_back({place, labelAt(place)});
        taken.insert(path.back().label);
        Choose(place);
    };
    // False when the run went another way.
    const auto replay = [&](const std::string& id, const Path& path) {
        StartRun();
        Data().SetMoney(500);
        Show(id);
        Path replayed;
        for (const Step& step : path) {
            // The place alone is not enough: after another roll the same place can hold a
            // different option.
            if (!Contains(Enabled(), step.place) || labelAt(step.place) != step.label) return false;
            choose(replayed, step.place);
        }
        return true;
    };

    const auto script = AssetIndex::ReadText(GameEventMgr::kScript);
    ASSERT_TRUE(script);
    for (const auto& [id, labels] : FindEventOptions(*script)) {
        SCOPED_TRACE(id);
        const std::set<std::string> offered(labels.begin(), labels.end());
        taken.clear();
        for (int round = 0; round < kTries && taken != offered; ++round) {
            // Starts with one empty path, the event as it opens, and works from the back, so the
            // newest branch is finished first.
            for (std::vector<Path> paths{{}}; !paths.empty();) {
                Path path = std::move(paths.back());
                paths.pop_back();
                bool replayed = false;
                for (int i = 0; i < kTries && !replayed; ++i) replayed = replay(id, path);
                ASSERT_TRUE(replayed) << testing::PrintToString(path.size()) << " clicks";
                // The last option of a page leaves; the others are paths still to take.
                while (IsOpen()) {
                    PickFirst(); // a relic that the page gave may ask for cards over it
                    const auto options = Enabled();
                    ASSERT_THAT(options, testing::Not(testing::IsEmpty()));
                    for (const int option : options) {
                        // With places 0, 1 and 2 enabled, this queues the path so far plus 0 and
                        // the path so far plus 1, while the walk itself goes on with 2.
                        if (option != options.back()) paths.emplace_back(path).push_back({option, labelAt(option)});
                    }
                    choose(path, options.back());
                }
                PickFirst();
                if (MyInput::IsMatched("Sketch")) {
                    game.Click("SketchCancel");
                    game.Idle();
                    Choose(0);
                }
                EXPECT_TRUE(MyInput::IsEnabled());
            }
        }
        // Compared both ways: an option never reached fails, and so does a clicked label that the
        // script's list does not have.
        EXPECT_EQ(taken, offered);
    }
}

} // namespace
