/*
 * Sells the removal of one card at a price that climbs with each use. Update keeps the tag and the
 * button in step with the player's money and deck, while a click starts a routine that waits for
 * the selection dialog and then removes the card, takes the money and raises the price.
 */
#include "game/rooms/store/StoreButtonForCardDelete.h"

#include <fmt/format.h>

#include "engine/text/WorldText.h"
#include "framework/event/EventMgr.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/deck/CardInventory.h"
#include "game/rooms/store/StoreItem.h"
#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/SoundAt.h"

namespace {

Player& Customer() { return *RogueManager::Instance()->player; }

// The default is a floor: a lower stored price, such as zero, is not used.
int Price() { return std::max(PlayerData::DefaultStoreCardDeletePrice, Customer().data->storeCardDeletePrice); }

bool CanPay() { return Customer().data->Money() >= Price(); }

bool CanDelete() { return CanPay() && !Customer().GetCards().empty(); }

} // namespace

Ref<StoreButtonForCardDelete> StoreButtonForCardDelete::Build(const Ref<SceneObject>& parent, Vec3 position) {
    const auto button = Button3D::Build(parent, "Remove", "删除卡牌", position, {0.14f, 0.05f});
    const auto removal = button->Object()->Add<StoreButtonForCardDelete>();
    removal->button_ = button;
    removal->priceText_ = TableParts::PriceTag(button->Object(), Button3D::kSize.y);
    button->OnClick.Add({removal, &StoreButtonForCardDelete::StartDelete});
    return removal;
}

void StoreButtonForCardDelete::Update() {
    priceText_->SetText(fmt::format("${}", Price()));
    priceText_->color = CanPay() ? Colors::kWhite : Colors::kRed;
    button_->SetInteractable(CanDelete());
}

void StoreButtonForCardDelete::StartDelete() {
    // The handle keeps a second click from opening another dialog during a removal.
    if (!deleting_ && CanDelete()) deleting_ = StartRoutine(CoDeleteCard());
}

Routine StoreButtonForCardDelete::CoDeleteCard() {
    const auto dialog = UICardDisplayManager::Instance();
    if (!dialog) co_return;
    // A marked good's confirm button would stand over the dialog.
    EventMgr::Trigger<OnSelectOneStoreItemMessage>();
    const auto selection =
        dialog->OpenForSelection(Customer().Inventory()->GetCard(), nullptr, UICardDisplayManager::SortType::ByType, 1,
                                 1, "请选择一张要删除的卡牌", true);
    co_await selection->Ended();
    // Closing the dialog without a pick changes nothing. The money is checked again because the
    // routine was suspended while the dialog was open.
    if (selection->picks.size() != 1 || !CanPay()) co_return;

    const int price = Price();
    Customer().Inventory()->RemoveCardsByReference({selection->picks.front()->cardData});
    Customer().data->CostMoney(price);
    // Builds on the price just paid, not on the stored one. Starting below the floor, the first
    // removal costs the default, the second one step more and the third two steps more.
    Customer().data->storeCardDeletePrice = price + PriceIncreasePerDelete;
    PlayRandomSoundAt("coin", Object()->Position());
}
