/*
 * Furnishes the shop and ties its refresh button to the controller, which is made on entry over
 * the renderer from Build. The controller decides whether a refresh may happen; the room only
 * reflects that in the button and the price tag each frame.
 */
#include "game/rooms/store/SceneStore.h"

#include <fmt/format.h>

#include "engine/text/WorldText.h"
#include "game/rooms/store/StoreButtonForCardDelete.h"
#include "game/rooms/store/StoreController.h"
#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/run/RogueManager.h"

REGISTER_ROOM(SceneType::Store, &SceneStore::Build);

void SceneStore::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneStore>();
    room->Furnish({.mat = "Store",
                   .title = "商店",
                   .light = Color::Hex(0xffd9a0),
                   .props = {{"Shears", {0.25f, -0.085f}, 0.09f, true, 15},
                             {"Scales", {0.43f, -0.135f}, 0.125f},
                             {"Coins", {0.47f, 0.205f}, 0.08f},
                             {"Jars", {0.31f, 0.205f}, 0.095f}},
                   .view = {.distance = 1.1f, .pitch = 72},
                   .matWidth = 1.16f});
    room->renderer_ = StoreRenderer::Build(room->ground);
    // Not kept in a field, because this button updates itself and handles its own clicks.
    StoreButtonForCardDelete::Build(room->ground, {0.25f, 0, -0.186f});
    room->refreshButton_ = Button3D::Build(room->ground, "Refresh", "换一批", {0.42f, 0, -0.186f}, {0.14f, 0.05f});
    room->refreshButton_->ClickSound = "bell";
    room->refreshButton_->OnClick.Add({room, &SceneStore::RefreshStore});
    room->refreshPrice_ = TableParts::PriceTag(room->refreshButton_->Object(), Button3D::kSize.y);
    // The refresh cost is written once; only its colour follows the player's money.
    room->refreshPrice_->SetText(fmt::format("${}", StoreController::RefreshCost));
    room->AddLeaveButton();
    room->SetHint("点击卡牌或遗物即可购买，红色的价格表示金币不够");
}

Routine SceneStore::OnBeginEnter() {
    RogueManager::Instance()->SaveCurrent(SceneType::Store);
    RoomEffects::PlayMusic("Music/Store");
    return {};
}

void SceneStore::OnEnter() {
    TableRoom::OnEnter();
    storeController_ = MakeShared<StoreController>(renderer_);
}

void SceneStore::Update() {
    // The button stays off while there is no controller, which Update may meet outside the visit.
    refreshButton_->SetInteractable(storeController_ && storeController_->CanRefresh());
    // The colour looks at money alone, so the price can be white while the button is disabled for
    // another reason.
    refreshPrice_->color = RunPlayer().data->Money() >= StoreController::RefreshCost ? Colors::kWhite : Colors::kRed;
}

void SceneStore::RefreshStore() {
    // The tag goes only after a refresh that succeeded; a refused one leaves it in place.
    if (storeController_ && storeController_->TryRefresh()) refreshPrice_->Object()->SetActive(false);
}
