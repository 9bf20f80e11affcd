#include "engine/assets/JsonRecord.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/CardFactory.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/GameSceneManager.h"
#include "support/Battle.h"

namespace {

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
    static Ref<Player> ThePlayer() { return RogueManager::Instance()->player; }
    static std::string SavedPlayer() { return ToJson(*ThePlayer()->data).Dump(); }

    // Takes as few cards as its dialog allows, but at least one.
    void Gain(ItemType relic) {
        ThePlayer()->AddItem(relic);
        const auto dialog = UICardDisplayManager::Instance();
        const auto selection = dialog->Selection();
        if (!selection) return;
        for (const auto& card : dialog->DisplayList()) {
            selection->Toggle(card);
            if (selection->CanConfirm()) break;
        }
        dialog->TryCompleteSelection();
        game.Step();
    }

    void FightATurn() {
        game.EnterBattle("court_weak_1");
        CardFactory::CreateCardAtGrid(CardType::Podslinger, 1, 0, false);
        CardFactory::CreateCardAtGrid(CardType::Podslinger, 2, 0, true);
        game.Wait(1);
        BattleManager::Instance()->EndMyTurnForce();
        game.SkipDialog();
    }
};

TEST_F(RelicSweep, EachSurvivesABattleAndARestoreWithoutActingTwice) {
    StartRun();
    const auto none = Modifiers();
    for (const ItemType relic : EnumValues<ItemType>()) {
        SCOPED_TRACE(EnumName(relic));
        StartRun();
        EXPECT_EQ(Modifiers(), none);
        Gain(relic);
        FightATurn();

        RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
        const auto modifiers = Modifiers();
        const std::string player = SavedPlayer();
        SceneDataBridge::saveData = SaveManager::Load();
        ASSERT_TRUE(SceneDataBridge::saveData);
        GameSceneManager::ReloadCurrentScene(false);
        game.Wait(1);
        EXPECT_TRUE(ThePlayer()->ItemManager->IsContainsItem(relic));
        EXPECT_EQ(Modifiers(), modifiers);
        EXPECT_EQ(SavedPlayer(), player);
    }
}

TEST_F(RelicSweep, AllAtOnceFightTogetherAndStayInReach) {
    StartRun();
    for (const ItemType relic : EnumValues<ItemType>()) Gain(relic);
    FightATurn();
    for (const ItemType relic : EnumValues<ItemType>())
        EXPECT_TRUE(game.Find("OwnedRelic_" + EnumName(relic))) << EnumName(relic);
}

} // namespace
