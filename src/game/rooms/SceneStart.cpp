#include "game/rooms/SceneStart.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "game/rooms/MapLegend.h"
#include "game/rooms/offer/CardOptionDisplayer.h"
#include "game/rooms/widgets/CardDisplayer.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"

namespace {

constexpr int kOfferCount = 3;
constexpr float kPageSeconds = 0.3f;
constexpr float kPauseSeconds = 0.4f;

// Anywhere, except in a window that lies over the room.
Wait Press() {
    return Until([] { return Input::GetMouseButtonDown(kLeftButton) && !Physics::IsBlocked(); });
}

} // namespace

REGISTER_ROOM(SceneType::Start, &SceneStart::Build);

void SceneStart::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneStart>();
    room->Furnish({.mat = "Intro",
                   .title = "启程",
                   .light = Color::Hex(0xdcf0b0),
                   .props = {{"Signpost", {0.41f, 0.02f}, 0.2f},
                             {"Seedling", {0.39f, -0.15f}, 0.12f},
                             {"Books", {-0.42f, 0.07f}, 0.13f},
                             {"WateringCan", {-0.39f, -0.15f}, 0.11f}}});
    room->displayer_ = CardDisplayer::Build(room->ground, {0, 0, -0.01f}, room->hint_);
    room->optionDisplayer_ = CardOptionDisplayer::Build(room->ground, Vec3(0));
    room->offerCamera_ = room->AddCamera({.distance = 0.9f});
    room->map_ = BuildMapLegend(room->ground);
    room->map_->SetActive(false);

    // Any press turns the page; this button only gives the player something to aim at.
    room->continueButton_ = room->AddOnwardButton("Continue", "继续", nullptr)->Object();
    room->continueButton_->SetActive(false);
    room->skipButton_ =
        room->AddOnwardButton("Skip", "跳过",
                              {room->optionDisplayer_, &CardOptionDisplayer::ForceCompleteCurrentOption})
            ->Object();
    room->skipButton_->SetActive(false);
}

void SceneStart::OnEnter() {
    TableRoom::OnEnter();
    StartRoutine(SceneDataBridge::FirstPlayThisGame ? LogicSequenceFirst() : LogicSequence());
}

Routine SceneStart::LogicSequence() {
    co_await DisplayInitialCards();
    co_await Seconds(kPauseSeconds);
    co_await SelectRandomCards(CardAccess::Creature);
    co_await SelectRandomCards(CardAccess::Skill);
    Exit();
}

Routine SceneStart::LogicSequenceFirst() {
    co_await DisplayInitialCards();
    co_await Seconds(kPauseSeconds);
    displayer_->Clear();
    Exit();
}

Routine SceneStart::DisplayInitialCards() {
    displayer_->Display(DeckCards(), "", true);
    SetHint("这是你的初始牌库。把指针移到牌上查看说明，点击继续");
    continueButton_->SetActive(true);
    for (int turns = displayer_->MaxPage(); turns > 0; --turns) {
        co_await Press();
        displayer_->ShowNextPage();
        co_await Seconds(kPageSeconds);
    }
    co_await Press();
    continueButton_->SetActive(false);
    SetHint("");
}

Routine SceneStart::SelectRandomCards(CardAccess access) {
    displayer_->Clear();
    auto offer = RogueManager::Instance()->GetRandomCardDatas(access, kOfferCount);
    if (offer.empty()) co_return;

    isOfferOpen_ = true;
    optionDisplayer_->Init(std::move(offer), {this, [this] { isOfferOpen_ = false; }});
    offerCamera_->SetPriority(kShownPriority);
    SetHint(CardOptionDisplayer::Hint(access));
    skipButton_->SetActive(true);
    co_await Until([this] { return !isOfferOpen_; });
    skipButton_->SetActive(false);
    SetHint("");
}
