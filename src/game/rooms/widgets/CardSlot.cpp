/*
 * Builds a marked place on the table and manages the one card object lying in it. Receive makes a
 * copy of the given card object and slides it into place; the object passed in is left to the
 * caller. Detaching gives the held object away, while Clear destroys it.
 */
#include "game/rooms/widgets/CardSlot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/effects/widgets/Theme.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kReceiveTweenDuration = 0.3f;
constexpr Vec2 kSlotSize{CardView::kWidth * 1.1f, CardView::kLength * 1.08f};
constexpr float kRestHeight = 0.002f;
} // namespace

Ref<CardSlot> CardSlot::Build(const Ref<SceneObject>& parent, std::string name, Vec3 position) {
    const auto object = parent->CreateChild(std::move(name), position);
    // Both pictures sort below the shadows, with the outline one step above the slot.
    constexpr int kOrder = SortingOrders::kShadow - 1;
    TableParts::Picture(object, "Image/Props/CardSlot", Vec3(0), kSlotSize, kOrder - 1);

    const auto slot = object->Add<CardSlot>();
    slot->displayPos_ = object->CreateChild("DisplayPos", kUp * kRestHeight);
    slot->outLineRenderer_ = TableParts::Picture(object, "Image/CardFrame/Outline", Vec3(0), kSlotSize * 1.07f, kOrder);
    slot->outLineRenderer_->color = Palette::kSun;
    slot->outLineRenderer_->material.lighting = 0;
    slot->CancleSelect();
    return slot;
}

void CardSlot::Receive(const Ref<CardForDisplay>& card) {
    // Destroys the card held before. A caller that wants to keep it must detach it first.
    Clear();
    currentCard_ = CardFactory::CreateCardForDisplay(card->card, displayPos_);
    // The copy keeps the index in the grid, so that it can later fly back to its own entry.
    currentCard_->ReturnID = card->ReturnID;
    currentCard_->IsMute = true;
    const auto object = currentCard_->Object();
    object->name = Object()->name + "Card";
    // Starts just above where the given card lies, so the slide seems to carry on from it.
    object->SetPosition(card->Object()->Position() + kUp * 0.02f);
    TweenLocalMove(object, Vec3(0), kReceiveTweenDuration)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [this] { PlayRandomSoundAt("tap", Object()->Position()); }});
}

void CardSlot::Clear() {
    // The slot is emptied before the object is destroyed, and an empty slot is left as it is.
    if (const auto card = DetachCurrentCard()) card->Object()->Destroy();
}

void CardSlot::Select() {
    // The listeners run before the outline is lit, so one that puts out every slot's outline still
    // leaves this one lit.
    OnSelectEvent.Invoke();
    outLineRenderer_->SetEnabled(true);
}

void CardSlot::CancleSelect() { outLineRenderer_->SetEnabled(false); }
