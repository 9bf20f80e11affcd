#include "drive/play/Reloader.h"

#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "drive/play/Pilot.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/cards/CardDriver.h"
#include "game/rooms/offer/CardOptionReceiver.h"
#include "game/rooms/store/StoreItemCard.h"
#include "game/rooms/store/StoreItemRelic.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/input/MyInput.h"

namespace {

// By then a room has laid out all that it offers.
constexpr float kFurnishSeconds = 2;

// What must be the same after continuing. A battle starts afresh.
StateJson LastingState() {
    const StateJson whole = ReadGameState();
    StateJson state;
    for (const char* key : {"room", "chapter", "sanity", "max_sanity", "money", "deck", "relics", "map", "battle"}) {
        state[key] = whole.value(key, StateJson());
    }
    StateJson& offers = state["offers"];
    for (const auto& offer : Scene::FindComponents<CardOptionReceiver>()) {
        offers.push_back(EnumName(offer->driver->Data().CardType));
    }
    for (const auto& good : Scene::FindComponents<StoreItemCard>()) {
        offers.push_back({EnumName(good->MergeFormulaCard()->cardData->CardType), good->Price()});
    }
    for (const auto& good : Scene::FindComponents<StoreItemRelic>()) {
        offers.push_back({EnumName(good->Item().type), good->Price()});
    }
    return state;
}

} // namespace

Reloader::Reloader(GameSession& game) : game_(game) { SaveManager::OnRunSaved().Add({this, &Reloader::OnSaved}); }

// Hears out whoever speaks. False when something else stands between the player and the room.
bool Reloader::Settle() {
    do {
        game_.Idle();
        game_.Wait(kFurnishSeconds);
    } while (Pilot::HearOutSpeaker(game_));
    return MyInput::IsEnabled();
}

void Reloader::ReloadIfDue() {
    if (!due_ || !Settle()) return;
    const StateJson before = LastingState();
    Restart();
    Settle();
    // Only now: the room saves itself again as it comes back.
    due_ = false;
    if (const StateJson after = LastingState(); after != before) {
        Log::Error("Continuing changed the run from {} to {}", before.dump(), after.dump());
    }
}

void Reloader::Restart() {
    game_.ClickWhenShown("Settings");
    game_.ClickWhenShown("BackToMenu");
    game_.WaitUntil([] { return Scene::ActiveName() == SceneNames::kMenu; });
    game_.ClickWhenShown("Continue");
    if (!game_.WaitUntil([] { return static_cast<bool>(RogueManager::Instance()); })) {
        throw DriveError("the saved run does not continue");
    }
}
