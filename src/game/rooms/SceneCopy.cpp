/*
 * Lets the player pick one card of the deck, adds an independent copy of its data to the
 * inventory, and plays a short show before leaving. The builder furnishes the table and wires the
 * confirm button, and entering fills the picking grid. Confirming changes the deck at once and
 * only then starts the show, which illustrates a result that already holds.
 */
#include "game/rooms/SceneCopy.h"

#include "engine/tween/TransformTweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/run/Player.h"
#include "game/services/sound/SoundAt.h"

namespace {
// Counted from the start of the show: rising and trembling take 0.6 + 0.7 = 1.3 s, the parting
// ends at 1.8 s, and the last 1.4 s leave the pair in view. The exit does not wait for the
// sequence, so a longer step needs a longer total.
constexpr float kCopyShowSeconds = 3.2f;
constexpr float kCopyRiseSeconds = 0.6f;
constexpr float kTrembleSeconds = 0.7f;
constexpr float kPartSeconds = 0.5f;
constexpr float kPartDistance = 0.09f;
constexpr Color kSilver = Color::Hex(0xd8e4ff);
} // namespace

REGISTER_ROOM(SceneType::CardCopy, &SceneCopy::Build);

void SceneCopy::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneCopy>();
    room->Furnish({.mat = "Copy",
                   .title = "复制",
                   .light = kSilver,
                   .props = {{"Press", {0.28f, 0.07f}, 0.15f},
                             {"Mirror", {0.45f, 0.06f}, 0.17f},
                             {"Inkwell", {0.48f, -0.13f}, 0.11f},
                             {"Papers", {0.215f, -0.06f}, 0.1f, true, 20}}});
    room->table_ = PickingTable::Build(room->ground, room->hint_, "复制");
    room->table_.confirmButton->OnClick.Add({room, &SceneCopy::Confirm});
    room->AddLeaveButton();
}

void SceneCopy::OnEnter() {
    TableRoom::OnEnter();
    const auto cards = DeckCards();
    table_.displayer->Display(cards, cards.empty() ? "牌库里没有可以复制的牌" : "选择一张卡牌进行复制");
}

void SceneCopy::Confirm() {
    // Close() below makes a second press stop here; without it each press would add one more copy.
    if (IsClosed()) return;
    const auto card = table_.RequireCard();
    if (!card) return;
    RunPlayer().Inventory()->AddCard(card->card->cardData->IndependentCopy());
    Close();
    table_.EndChoice();
    SetHint("");
    StartRoutine(ShowCopy(card));
}

Routine SceneCopy::ShowCopy(Ref<CardForDisplay> original) {
    using RoomEffects::kHeldUp;
    const auto card1 = original->Object();
    // A tween still running on the picked card would pull against the sequence below.
    Tween::KillAll(card1);
    const auto part = [this, original, card1] {
        const auto copy = CardFactory::CreateCardForDisplay(original->card, ground);
        const auto card2 = copy->Object();
        // Two thicknesses under the original along its own up axis, read only when the callback
        // runs, so the twin starts where the shaking ended.
        card2->SetPosition(card1->Position() - card1->Up() * CardView::kThickness * 2.f);
        card2->SetRotation(card1->Rotation());
        copy->cardView->Flash(kSilver, 0, kPartSeconds / 2, kPartSeconds);
        TweenMove(card1, kHeldUp - kRight * kPartDistance, kPartSeconds).SetEase(Ease::OutBack);
        TweenMove(card2, kHeldUp + kRight * kPartDistance, kPartSeconds).SetEase(Ease::OutBack);
        RoomEffects::Sparkle(ground, kHeldUp, kSilver);
        PlayRandomSoundAt("upgrade", kHeldUp);
        SetHint("复制的牌已加入牌库");
    };
    Tween::Sequence(this)
        .Append(RoomEffects::HoldUp(card1, kCopyRiseSeconds))
        .Append(ShakePosition(card1, kTrembleSeconds, kRight * 0.012f, 30))
        .AppendCallback({this, part});
    co_await Seconds(kCopyShowSeconds);
    Exit();
}
