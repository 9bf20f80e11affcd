/*
 * Gives the room fixtures short ways to set the deck, move between rooms, click by name and read
 * the state back. The accessors go through the singletons on every call, so after Reload they read
 * the current run and not a remembered one. Enter, Click and ExpectRoom let game time pass before
 * they return, so the next line of a test meets a scene that has had time to move.
 */
#pragma once
// The base of the rooms' tests: a real run with an empty table, in one-click mode with offers dealt face up.

#include "engine/core/Lists.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/settings/GameSettings.h"
#include "support/GameTest.h"

class RoomTest : public GameTest {
protected:
    RoomTest() {
        StartRun();
        SetClickModes();
    }
    // These settings are static and outlive the fixture, so the flip is turned on again for the
    // tests that follow, whatever mode a test had chosen.
    ~RoomTest() override { SetClickModes(false, true); }

    static void SetClickModes(bool twoStep = false, bool flip = false) {
        GameSettings::UseMobileClickType = twoStep;
        GameSettings::NeedFlipCard = flip;
    }
    static Player& ThePlayer() { return *RogueManager::Instance()->player; }
    static PlayerData& Data() { return *ThePlayer().data; }
    static const CardDataList& Deck() { return ThePlayer().GetCards(); }
    static void SetDeck(const std::vector<CardType>& types) {
        ThePlayer().Inventory()->RemoveCardsByReference(Deck());
        for (const CardType type : types) ThePlayer().Inventory()->AddCard(CardFactory::CreateCardData(type));
    }
    static SceneType Room() { return SceneSwitcher::Instance()->CurrentSceneType(); }
    static bool CanClick(const std::string& name) { return Contains(GameSession::Clickable(), name); }
    static std::vector<std::string> Clickable(std::string_view prefix) {
        auto names =
            Filtered(GameSession::Clickable(), [&](const std::string& name) { return name.starts_with(prefix); });
        // The order is that of text, not of numbers: Card_10 would come before Card_2.
        std::ranges::sort(names);
        return names;
    }

    void Enter(SceneType room, SceneSwitcher::Preparation prepare = nullptr) {
        SceneSwitcher::Instance()->Switch(room, std::move(prepare));
        Settle();
    }
    // Until the last prop has arrived.
    void Settle() {
        game.Idle();
        game.Wait(1.5f);
    }
    // And waits for what a click sets moving.
    void Click(std::string_view name) {
        game.Click(name);
        game.Wait(0.7f);
    }
    void ExpectRoom(SceneType room) {
        // A room that is not reached within 20 seconds is reported, but the test goes on.
        EXPECT_TRUE(game.WaitUntil([room] { return Room() == room; }, 20)) << "still in " << EnumName(Room());
        Settle();
    }
    void Reload() {
        // The bridge is emptied first and then given the save read from disk; the other way round,
        // the reset would come after the assignment. A failed assertion leaves only this method,
        // not the test that called it.
        SceneDataBridge::Reset();
        SceneDataBridge::saveData = SaveManager::Load();
        ASSERT_TRUE(SceneDataBridge::saveData);
        GameSceneManager::LoadScene(SceneNames::kMain, false);
        game.WaitUntil([] { return !GameSceneManager::IsLoadPending(); });
        Settle();
    }
};
