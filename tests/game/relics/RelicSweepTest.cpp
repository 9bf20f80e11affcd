/*
 * Takes every relic in the enumeration through gaining, fighting, saving and restoring in a
 * running game, so a relic added later is covered without a change here. State is compared as
 * snapshots: Modifiers for the global values that relics change, SavedPlayer for everything the
 * save keeps of the player, and DeckPlants for the health of the deck's plants. A snapshot is
 * taken before Restore and compared after it, which catches effects that are lost or applied a
 * second time. The last test holds all relics at once and lets a pilot play a battle to its win
 * and on into the reward room.
 */
#include "drive/play/Pilot.h"
#include "drive/play/skilled/SkilledPolicy.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/Time.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/messages/EventDefine_Game.h"
#include "support/Battle.h"

namespace {

// Ahead of every relic's own win listener.
constexpr int kBeforeTheRelics = 1000;
// Game seconds that a won battle may take the pilot.
constexpr float kBattleSeconds = 600;

// The tuple holds copies, so a snapshot stays as it was while the game changes the globals. A
// modifier that is not listed here goes unnoticed by the sweep.
auto Modifiers() {
    using S = GameGloabalState;
    return std::tuple(S::IgnoreFriendlyHealthUpperLimit, S::FriendlyCardFirstTurnExtraActionEnabled,
                      S::FriendlyPlantFragilePactActive, S::FriendlyPlantMaxHealthBonus, S::FriendlyVenomLayerPersist,
                      S::GlobalExtraVenomLayerOnGain, S::FriendlyElectricitySpreadBonus, S::FriendlySunPerTurnBonus,
                      S::FriendlyExtraDrawPerTurn, S::FriendlyMaxHandSizeBonus, S::CardRewardOptionBonus,
                      S::PlayerSingleHitDamageCap);
}

class RelicSweep : public GameTest {
protected:
    // Looked up on every call instead of kept, because the tests start new runs and reload the
    // scene.
    static Ref<Player> ThePlayer() { return RogueManager::Instance()->player; }
    static PlayerData& Data() { return *ThePlayer()->data; }
    static bool Owns(ItemType relic) { return ThePlayer()->ItemManager->IsContainsItem(relic); }
    // The player as JSON text, so two states compare in one step and a failure prints both.
    static std::string SavedPlayer() { return ToJson(Data()).Dump(); }

    // Takes as few cards as its dialog allows, but at least one.
    void Gain(ItemType relic) {
        ThePlayer()->AddItem(relic);
        const auto dialog = UICardDisplayManager::Instance();
        const auto selection = dialog->Selection();
        // Many relics ask for nothing; without a selection there is no dialog to answer.
        if (!selection) return;
        for (const auto& card : dialog->DisplayList()) {
            selection->Toggle(card);
            // Checked after the toggle, which is what makes the pick hold at least one card even
            // when the dialog would accept none.
            if (selection->CanConfirm()) break;
        }
        dialog->TryCompleteSelection();
        game.Step();
    }

    void FightATurn() {
        game.EnterBattle("court_weak_1");
        // Both units are put on the grid directly, so the turn does not depend on what was drawn.
        CardFactory::CreateCardAtGrid(CardType::Podslinger, 1, 0, false);
        CardFactory::CreateCardAtGrid(CardType::Podslinger, 2, 0, true);
        game.Wait(1);
        BattleManager::Instance()->EndMyTurnForce();
        game.SkipDialog();
    }

    // As leaving for the menu and continuing.
    void Restore() {
        // The order is fixed: the save is written, read back into the bridge, and only then is the
        // scene reloaded. The assertion stops before the reload when nothing could be loaded.
        RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
        SceneDataBridge::saveData = SaveManager::Load();
        ASSERT_TRUE(SceneDataBridge::saveData);
        GameSceneManager::ReloadCurrentScene(false);
        game.Wait(1);
    }

    // Maximum health and health of each plant of the deck.
    static std::vector<std::pair<int, int>> DeckPlants() {
        std::vector<std::pair<int, int>> plants;
        for (const auto& data : RogueManager::Instance()->GetPlayerCardInventory()->CardList()) {
            // Skill cards have no place in a comparison of plant health and are left out.
            if (data->IsFriendlyCreature()) plants.emplace_back(data->MaxHealth, data->Health());
        }
        return plants;
    }
};

TEST_F(RelicSweep, EachSurvivesABattleAndARestoreWithoutActingTwice) {
    StartRun();
    // The modifiers of a run without relics. Each new run must match them, so a value that a relic
    // leaves behind fails in the round of the next relic.
    const auto none = Modifiers();
    for (const ItemType relic : EnumValues<ItemType>()) {
        SCOPED_TRACE(EnumName(relic));
        StartRun();
        EXPECT_EQ(Modifiers(), none);
        Gain(relic);
        FightATurn();

        // Taken after the battle, so that what the relic did during it is part of the state that
        // the restore has to bring back.
        const auto modifiers = Modifiers();
        const std::string player = SavedPlayer();
        Restore();
        EXPECT_TRUE(Owns(relic));
        EXPECT_FALSE(UICardDisplayManager::Instance()->Selection()) << "a pick dialog opened again";
        EXPECT_EQ(Modifiers(), modifiers);
        EXPECT_EQ(SavedPlayer(), player);
    }
}

// Gained first, the blessing adds 5 to the maximum and the health of each plant in the deck;
// gained after the pact it adds nothing. The global bonus must stay 0 in both orders, since the
// raise is already in the cards and would otherwise count twice.
TEST_F(RelicSweep, ABlessingRaisesTheDeckOnceAndNeverAfterThePact) {
    const std::pair<std::vector<ItemType>, int> orders[] = {
        {{ItemType::VerdantBlessing, ItemType::FragilePact}, 5},
        {{ItemType::FragilePact, ItemType::VerdantBlessing}, 0},
    };
    for (const auto& [relics, raise] : orders) {
        SCOPED_TRACE(EnumName(relics.front()));
        StartRun();
        auto raised = DeckPlants();
        // An empty deck would make every later comparison hold.
        ASSERT_FALSE(raised.empty());
        for (auto& [most, health] : raised) most += raise, health += raise;
        for (const ItemType relic : relics) Gain(relic);
        EXPECT_EQ(DeckPlants(), raised);
        EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0);
        Restore();
        EXPECT_EQ(DeckPlants(), raised);
        EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0);
        EXPECT_TRUE(GameGloabalState::FriendlyPlantFragilePactActive);
    }
}

TEST_F(RelicSweep, AllAtOnceWinABattleTogetherAndStayInReach) {
    StartRun();
    for (const ItemType relic : EnumValues<ItemType>()) Gain(relic);
    // Halved after the gains, since some relics change health and its maximum when gained. The
    // missing half leaves room for the heal at the win to show.
    Data().SetHealth(Data().MaxHealth() / 2);
    std::optional<int> sanityAtTheWin;
    // Records the health at the win ahead of the relics, so their healing can be measured from it.
    // It returns an empty Routine because there is nothing to wait for. The recorded value also
    // ends the loop below.
    EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>({this,
                                                                          [&sanityAtTheWin] {
                                                                              sanityAtTheWin = Data().Health();
                                                                              return Routine();
                                                                          }},
                                                                         kBeforeTheRelics);

    game.EnterBattle("court_weak_1");
    for (const ItemType relic : EnumValues<ItemType>())
        EXPECT_TRUE(game.Find("OwnedRelic_" + EnumName(relic))) << EnumName(relic);
    SkilledPolicy policy(1);
    Pilot pilot(game, policy);
    const double end = Time::Now() + kBattleSeconds;
    while (!sanityAtTheWin && !RogueManager::Instance()->IsRunOver() && Time::Now() < end) pilot.Act();
    ASSERT_TRUE(sanityAtTheWin) << "the battle was not won";
    game.SkipDialog();

    // The heal is 5 but stops at the maximum: 38 of 40 would become 40, not 43.
    EXPECT_EQ(Data().Health(), std::min(Data().MaxHealth(), *sanityAtTheWin + 5)) << "the burning blood heals";
    EXPECT_EQ(GameGloabalState::FriendlySunPerTurnBonus, 0) << "the sun debt is paid";
    ASSERT_EQ(SceneSwitcher::Instance()->CurrentSceneType(), SceneType::CardOption);
    // Read again after the heal, so the refresh's price of 5 is measured alone.
    const int sanity = Data().Health();
    game.Click("Refresh");
    game.Idle();
    EXPECT_EQ(Data().Health(), sanity - 5) << "the pushcart spares nothing after the win";
    // The icons that would lie over the room's props are folded until the pointer opens the bar.
    game.Hover(GameSession::PointOf("OwnedRelic_" + EnumName(ItemType::Scallion)));
    game.Wait(0.5f);
    for (const ItemType relic : EnumValues<ItemType>()) {
        // The two debts remove themselves when the battle is won. Every other relic has to be
        // owned still and to show its icon.
        const bool expires = relic == ItemType::UsurySunDebt || relic == ItemType::WitherContract;
        EXPECT_EQ(Owns(relic), !expires) << EnumName(relic);
        EXPECT_EQ(game.Find("OwnedRelic_" + EnumName(relic)).has_value(), !expires) << EnumName(relic);
    }
}

} // namespace
