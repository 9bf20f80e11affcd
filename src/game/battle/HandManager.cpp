/*
 * Keeps the hand's ordered list of card objects and moves cards into and out of it. Every way in
 * ends in JoinAt and every way out passes through DepartCard, while the current display mode sets
 * the layout. The list can hold references to destroyed objects, so readers use Drivers or test
 * each entry themselves.
 */
#include "game/battle/HandManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/battle/view/CameraGroup.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/description/CardInfo.h"
#include "game/cards/view/CardView.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Scene::Battle {
namespace {

constexpr Vec3 kDealTilt{-40, 20, 0};
constexpr float kDealSeconds = 0.1f;
constexpr float kDealVolume = 0.4f;
constexpr float kMinDiscardFlightSeconds = 0.3f;
constexpr float kMaxDiscardFlightSeconds = 0.5f;
constexpr float kDiscardSeconds = 0.1f;
constexpr float kExhaustSeconds = 0.15f;
constexpr Color kUnaffordableCost{1, 0.3f, 0.3f};

} // namespace

void HandManager::Awake() {
    BaseMonoManager::Awake();
    EventMgr::AddListener<GameEventMessage::OnSunCountChange>({this, &HandManager::UpdateOutLine});
}

void HandManager::Join(const Shared<Card>& card) { Join(CardFactory::CreateCardDriver(card)); }

void HandManager::Join(const Ref<CardDriver>& driver) { JoinAt(driver, Count(cardDriverList_)); }

void HandManager::JoinAt(const Ref<CardDriver>& driver, int index) {
    if (const auto info = driver->Object()->Get<CardInfo>()) info->IsEnable = true;
    driver->CardView()->ResetPos();
    driver->cardStateType = CardStateType::InHand;
    // Destroyed entries and the card itself leave the list before the index is applied, so a card
    // already held is moved and not doubled. With A, B, C in hand, putting A at 2 gives B, C, A.
    // An index that is too large means the end.
    cardDriverList_ = Drivers();
    RemoveFirst(cardDriverList_, driver);
    cardDriverList_.insert(cardDriverList_.begin() + std::clamp(index, 0, Count(cardDriverList_)), driver);
    PlayRandomSoundAt("draw", Object()->Position(), kDealVolume);
    UpdateCardTransform();
    UpdateOutLine();
}

Routine HandManager::JoinCardCoroutine(Shared<Card> card) {
    co_await NextFrame();
    // The hand may be destroyed during the frame's wait, so this is tested before its members are
    // used.
    if (!IsAlive()) co_return;
    const auto driver = CardFactory::CreateCardDriver(card);
    driver->Object()->SetPosition(GetCardEnterPosition());
    co_await JoinCardCoroutine(driver);
}

Routine HandManager::JoinCardCoroutine(Ref<CardDriver> driver) {
    // The tilt is set before joining, so that the layout takes the card over from this pose.
    driver->Object()->SetRotation(Euler(kDealTilt));
    Join(driver);
    co_await Seconds(kDealSeconds);
}

bool HandManager::DepartCard(const Ref<CardDriver>& driver) {
    // A layout tween still running would keep pulling the card to its old place in the hand.
    Tween::KillAll(driver->Object());
    driver->Object()->SetParent(nullptr);
    RemoveFirst(cardDriverList_, driver);
    driver->CardView()->SetOutlineActive(false);
    return true;
}

bool HandManager::DepartCard(const Shared<Card>& card, bool updatePos) {
    if (const auto driver = FindDriver(card)) return DepartCard(driver);
    if (updatePos) UpdateCardTransform();
    return false;
}

Routine HandManager::RemoveCardCoroutine(Shared<Card> card, OnRemove onRemove) {
    const auto driver = FindDriver(card);
    if (!driver) co_return;
    const auto object = driver->Object();
    DepartCard(driver);
    PlayRandomSoundAt("draw", Object()->Position());
    // The flight has to start after DepartCard, which kills the object's tweens. It is given 0.3
    // to 0.5 seconds, but the object is destroyed after 0.1, so the card is seen only setting off.
    TweenMove(object, displayMode_->discardPostion->Position(),
              LookRandom().Range(kMinDiscardFlightSeconds, kMaxDiscardFlightSeconds));
    co_await Seconds(kDiscardSeconds);
    onRemove(card);
    Destroy(object);
}

Routine HandManager::RemoveAllCardCoroutine(OnRemove onRemove) {
    // The loop needs its own list, since each removal shortens the hand. Cards leave from last to
    // first, 0.1 seconds apart, and one that has left in the meantime is passed over without a
    // call to `onRemove`.
    auto cards = GetAllHandsCard();
    std::ranges::reverse(cards);
    for (const auto& card : cards) co_await RemoveCardCoroutine(card, onRemove);
}

Routine HandManager::ExhaustCardCoroutine(Shared<Card> card) {
    const auto driver = FindDriver(card);
    if (!driver) co_return;
    DepartCard(driver);
    // Started and not awaited, so the caller continues after 0.15 seconds however long the card
    // takes to vanish.
    StartRoutine(driver->DestroySelf(true));
    co_await Seconds(kExhaustSeconds);
}

std::vector<Ref<CardDriver>> HandManager::Drivers() const {
    return Filtered(cardDriverList_, [](const Ref<CardDriver>& driver) { return driver != nullptr; });
}

int HandManager::GetCurrentCardCount() const { return Count(Drivers()); }

std::vector<Shared<Card>> HandManager::GetAllHandsCard() const {
    std::vector<Shared<Card>> cards;
    for (const auto& driver : Drivers()) cards.push_back(driver->Card());
    return cards;
}

Ref<CardDriver> HandManager::FindDriver(const Shared<Card>& card) const {
    for (const auto& driver : cardDriverList_) {
        // The card itself is compared, so another card with the same values does not match.
        if (driver && driver->Card() == card) return driver;
    }
    return nullptr;
}

int HandManager::GetCardIndex(const Ref<CardDriver>& driver) const { return IndexOf(Drivers(), driver); }

void HandManager::UpdateCardTransform(float stagger) { displayMode_->UpdateCardTransform(Drivers(), stagger); }

void HandManager::UpdateLayout(bool isVertical) {
    // The mode also supplies the enter and discard positions, so switching it changes where later
    // cards fly from and to.
    displayMode_ = isVertical ? &verticalDisplayMode : &horizontalDisplayMode;
    UpdateCardTransform(layoutStaggerPerCard);
}

Vec3 HandManager::GetCardEnterPosition() const { return displayMode_->enterPosition->Position(); }

void HandManager::SetHandCameraPriority(int priority) { vCameraGroup->SetPriority(priority); }

void HandManager::UpdateOutLine() {
    for (const auto& driver : Drivers()) {
        // Both outcomes are written each time, so a card that becomes affordable again loses its
        // red cost.
        const bool affordable = driver->IsAbleToDisplay();
        driver->CardView()->SetOutlineActive(affordable);
        driver->CardView()->SetCostTextColor(affordable ? Colors::kWhite : kUnaffordableCost);
    }
}

} // namespace Game::Scene::Battle
