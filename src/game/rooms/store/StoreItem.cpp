/*
 * Takes a good from the pointer's click to its sale. With the mobile click type a click only marks
 * the good and shows the confirm button, and a message makes any other marked good drop its mark;
 * otherwise the purchase action runs directly. A derived class calls Furnish before Init, since
 * Init writes to the price tag made there.
 */
#include "game/rooms/store/StoreItem.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/text/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/cards/description/CardInfo.h"
#include "game/effects/ConfirmUI.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/run/RogueManager.h"
#include "game/services/settings/GameSettings.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kHoverHeight = 0.02f;
constexpr float kHoverSeconds = 0.2f;
} // namespace

void StoreItem::Furnish(Vec2 size) {
    Object()->layer = Layer::StoreItem;
    // The collider sits on the root and only `viewRoot_` lifts, so the hit area stays still under
    // the pointer.
    Object()->Add<Collider>(Vec3(size.x, kHoverHeight, size.y));
    Object()->Add<CardInfo>();
    viewRoot_ = Object()->CreateChild("View");
    priceText_ = TableParts::PriceTag(Object(), size.y);
}

void StoreItem::Init(int price) {
    price_ = price;
    priceText_->SetText(fmt::format("${}", price));
}

void StoreItem::ChangePriceTextColor(Color color) const { priceText_->color = color; }

bool StoreItem::AcceptsClicks() const { return IsAbleToBuy(RogueManager::Instance()->GetMoney()); }

void StoreItem::HandleClick(Action onConfirmBuy) {
    if (!GameSettings::UseMobileClickType) return onConfirmBuy();
    // Sent before the new mark is set, because a good that drops its mark also hides the confirm
    // button, which is shown again below.
    EventMgr::Trigger<OnSelectOneStoreItemMessage>();
    isWaitingConfirm_ = true;
    SetConfirmSelectedVisual(true);
    ConfirmUI::Instance()->ShowConfirmButton({this, [this, onConfirmBuy] {
                                                  ClearConfirmSelection();
                                                  onConfirmBuy();
                                              }});
}

void StoreItem::Buy() {
    if (Object()->IsDoomed()) return;
    // Dooming comes first, so a second call stops at the check above and the event cannot charge
    // twice.
    Object()->Destroy();
    PlayRandomSoundAt("coin", Object()->Position());
    OnSellEvent.Invoke();
}

void StoreItem::ClearConfirmSelection() {
    // Only the waiting good goes on, so the others leave its button alone.
    if (!std::exchange(isWaitingConfirm_, false)) return;
    SetConfirmSelectedVisual(false);
    RoomEffects::HideConfirmButton();
}

void StoreItem::OnEnable() {
    EventMgr::AddListener<OnSelectOneStoreItemMessage>({this, &StoreItem::ClearConfirmSelection});
}

void StoreItem::OnDisable() {
    EventMgr::RemoveListener<OnSelectOneStoreItemMessage>({this, &StoreItem::ClearConfirmSelection});
    ClearConfirmSelection();
}

void StoreItem::OnPointerEnter(const PointerEvent&) { TweenLocalMove(viewRoot_, Axis::Y, kHoverHeight, kHoverSeconds); }

void StoreItem::OnPointerExit(const PointerEvent&) { TweenLocalMove(viewRoot_, Axis::Y, 0, kHoverSeconds); }
