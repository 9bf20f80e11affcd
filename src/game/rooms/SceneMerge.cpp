/*
 * Turns two cards of the deck into one. The selected slot decides what a picked card does: in the
 * first it is placed and the grid refills with partners that fit it, in the second it replaces the
 * card lying there. Going back empties both slots and offers the creatures again. Confirming
 * checks the pair, changes the deck, announces the merge and closes the room before the result
 * rises from the cauldron.
 */
#include "game/rooms/SceneMerge.h"

#include "engine/core/Lists.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/rooms/widgets/PickingTable.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/run/Player.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kMergeShowSeconds = 1;
constexpr float kMergeRiseSeconds = 0.35f;
constexpr Vec3 kCauldron{0.345f, 0.06f, 0.16f};
constexpr Color kBrew = Color::Hex(0xd2a8ff);
} // namespace

REGISTER_ROOM(SceneType::Merge, &SceneMerge::Build);

void SceneMerge::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneMerge>();
    room->Furnish({.mat = "Merge",
                   .title = "融合",
                   .light = kBrew,
                   .props = {{"Cauldron", {kCauldron.x, 0.06f}, 0.19f},
                             {"Graft", {0.49f, 0.07f}, 0.14f},
                             {"Mortar", {0.215f, 0.15f}, 0.08f},
                             {"Jars", {0.215f, 0.045f}, 0.07f}}});
    const auto& table = room->ground;
    RoomEffects::Motes(table, "Bubble", kCauldron + kUp * 0.05f, {0.09f, 0.02f}, kBrew, 5);

    room->displayer_ = CardDisplayer::Build(table, PickingTable::kGridPosition, room->hint_);
    room->displayer_->SetCardSelectEvent({room, &SceneMerge::OnCardSelect});
    room->slotA_ = CardSlot::Build(table, "SlotA", {0.26f, 0, -0.09f});
    room->slotA_->OnSelectEvent.Add({room, &SceneMerge::OnSelectSlotA});
    room->slotB_ = CardSlot::Build(table, "SlotB", {0.43f, 0, -0.09f});
    room->slotB_->OnSelectEvent.Add({room, &SceneMerge::OnSelectSlotB});

    constexpr Vec2 kButtonSize{0.14f, 0.05f};
    room->backButton_ = Button3D::Build(table, "Back", "重选", {0.26f, 0, -0.242f}, kButtonSize);
    room->backButton_->OnClick.Add({room, &SceneMerge::GoBack});
    Button3D::Build(table, "Confirm", "融合", {0.42f, 0, -0.242f}, kButtonSize)
        ->OnClick.Add({room, &SceneMerge::Confirm});
    room->AddLeaveButton();
}

void SceneMerge::OnEnter() {
    TableRoom::OnEnter();
    DisplaySlotACardCandidates();
    // currentSelectedSlot_ is assigned only in the two slot handlers, so selecting the first slot
    // is what gives OnCardSelect a place to put the first card.
    slotA_->Select();
}

void SceneMerge::Update() {
    // The right button is heard even while the back button is disabled, so GoBack has to check the
    // state for itself.
    if (MyInput::GetMouseButtonDown(kRightButton)) GoBack();
}

void SceneMerge::OnSelectSlotA() {
    slotB_->CancleSelect();
    currentSelectedSlot_ = slotA_;
    // With the first slot selected there is no earlier step to return to.
    backButton_->SetInteractable(false);
}

void SceneMerge::OnSelectSlotB() {
    slotA_->CancleSelect();
    currentSelectedSlot_ = slotB_;
    backButton_->SetInteractable(true);
}

void SceneMerge::DisplaySlotACardCandidates() {
    const auto cards = DeckCreatures();
    displayer_->Display(cards, cards.empty() ? "牌库里没有可以融合的植物牌" : "两张牌将永久融合为一张。选择第一张牌");
}

void SceneMerge::DisplaySlotBCardCandidates() {
    // Needs a card in the first slot; OnCardSelect calls this just after placing one.
    const auto first = slotA_->GetCurrentCard()->card;
    const auto partners = Filtered(DeckCards(), [&](const Shared<Card>& card) {
        // Leaves out the first card itself. The data is compared, not the card, because
        // DeckCards() makes new card objects at each call and those would never be equal.
        return card->cardData != first->cardData && RunPlayer().FormulaManager->IsMergeable(first, card);
    });
    displayer_->Display(partners, partners.empty() ? "牌库里没有能与它融合的牌，请重选" : "选择第二张牌，然后融合");
}

void SceneMerge::OnCardSelect(Ref<CardForDisplay> card) {
    if (IsClosed()) return;
    if (currentSelectedSlot_ == slotA_) {
        slotA_->Receive(card);
        slotB_->Select();
        // Only the partners are listed from here on, so the second pick has already passed the
        // merge test.
        DisplaySlotBCardCandidates();
    } else {
        // A card picked earlier for the second slot goes back to the grid first, so the player can
        // change the second choice without starting over.
        displayer_->FlyBack(slotB_->DetachCurrentCard());
        slotB_->Receive(card);
    }
}

void SceneMerge::GoBack() {
    // During the first choice there is nothing to undo, and after Close() the slots must stay as
    // they are.
    if (IsClosed() || currentSelectedSlot_ != slotB_) return;
    displayer_->FlyBack(slotB_->DetachCurrentCard());
    slotA_->Select();
    displayer_->FlyBack(slotA_->DetachCurrentCard());
    DisplaySlotACardCandidates();
}

void SceneMerge::Confirm() {
    if (IsClosed()) return;
    // The tip leaves the room open, so the player can go on choosing.
    if (!slotA_->GetCurrentCard() || !slotB_->GetCurrentCard()) return RoomEffects::ShowTip("请选择两张要融合的牌");
    const auto cardA = slotA_->GetCurrentCard()->card;
    const auto cardB = slotB_->GetCurrentCard()->card;
    const auto& formulas = *RunPlayer().FormulaManager;
    // The merged card is asked for only when the pair passes the test; a failed test and a missing
    // result both end as null and share one tip below.
    const auto merged = formulas.IsMergeable(cardA, cardB) ? formulas.TryGetMergedCard(cardA, cardB) : nullptr;
    if (!merged) return RoomEffects::ShowTip("这两张牌无法融合，请重选");

    const auto deck = RunPlayer().Inventory();
    // Removal goes by the data, which the cards in the slots share with the deck, so it does not
    // matter that the card objects were made for this room.
    deck->RemoveCardsByReference({cardA->cardData, cardB->cardData});
    deck->AddCard(merged->cardData);
    // Sent after both deck changes, so a listener that looks at the deck finds the merged card
    // there and the two sources gone.
    EventMgr::Trigger(GameEventMessage::OnCardMerged{.sourceCardA = cardA, .sourceCardB = cardB, .mergedCard = merged});

    // Comes before the slots are emptied: from here OnCardSelect, GoBack and Confirm return at
    // once and cannot refill them.
    Close();
    slotA_->Clear();
    slotB_->Clear();
    slotB_->CancleSelect();
    displayer_->Clear();
    // Close() hides the buttons of the canvas; those lying on the table are hidden here.
    for (const auto& button : ground->GetAllInChildren<Button3D>()) button->Object()->SetActive(false);
    SetHint("融合完成，新的牌已加入牌库");
    StartRoutine(ShowResult(merged));
}

Routine SceneMerge::ShowResult(Shared<Card> merged) {
    const auto result = CardFactory::CreateCardDriver(merged)->Object();
    result->name = "MergedCard";
    result->SetParent(ground);
    result->SetPosition(kCauldron);
    // Starts at nothing, so the card grows out of the cauldron while it rises. Both tweens take
    // 0.35 s, which leaves 0.65 s of the second to look at it.
    result->SetLocalScale(0);
    TweenScale(result, 1, kMergeRiseSeconds);
    RoomEffects::HoldUp(result, kMergeRiseSeconds);
    RoomEffects::Sparkle(ground, kCauldron, kBrew);
    PlayRandomSoundAt("upgrade", kCauldron);
    co_await Seconds(kMergeShowSeconds);
    Exit();
}
