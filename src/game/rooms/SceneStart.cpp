/*
 * Plays the opening of a run as one routine, chosen on entry by whether this is the first play.
 * Both paths bring in the guide, show the starting deck page by page and leave by themselves. The
 * ordinary one goes on to two offers, creatures and then skills, with dialogue events around them;
 * the first one explains the map instead. The steps are awaited in turn, so the order of the lines
 * is the order on screen.
 */
#include "game/rooms/SceneStart.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/dialog/OpponentAI.h"
#include "game/rooms/MapLegend.h"
#include "game/rooms/offer/CardOptionDisplayer.h"
#include "game/rooms/widgets/CardDisplayer.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/messages/EventDefine_Dialog.h"

namespace {

// One above the 100 of a shown room camera, so the guide's view wins until it is set back to 0.
constexpr int kGuidePriority = 101;
constexpr int kOfferCount = 3;
constexpr float kPageSeconds = 0.3f;
constexpr float kPauseSeconds = 0.4f;

// Anywhere, except in a window that lies over the room.
Wait Press() {
    return Until([] { return Input::GetMouseButtonDown(kLeftButton) && !Physics::IsBlocked(); });
}

Routine MeetGuide() {
    const auto guide = OpponentAI::Instance();
    guide->SetCameraPriority(kGuidePriority);
    return guide->Appear(NPCType::Ozzo);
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
    namespace Messages = EventDefine_Dialog::SceneStart;
    const auto guide = OpponentAI::Instance();
    co_await MeetGuide();
    co_await EventMgrCoroutine::Trigger<Messages::OnEnter>();
    co_await EventMgrCoroutine::Trigger<Messages::BeforeDisplayInitialCard>();
    // Gives the view back to the room's own camera before the cards are laid out.
    guide->SetCameraPriority(0);
    co_await DisplayInitialCards();
    co_await EventMgrCoroutine::Trigger<Messages::BeforeSelectCard>();
    co_await Seconds(kPauseSeconds);
    co_await SelectRandomCards(CardAccess::Creature);
    co_await SelectRandomCards(CardAccess::Skill);
    co_await EventMgrCoroutine::Trigger<Messages::AfterSelectCard>();
    co_await guide->Hide();
    Exit();
}

Routine SceneStart::LogicSequenceFirst() {
    const auto guide = OpponentAI::Instance();
    co_await MeetGuide();
    co_await guide->Speak("SceneStart_OnEnter_first", 1);
    guide->SetCameraPriority(0);
    map_->SetActive(true);
    co_await guide->Speak("SceneStart_displayMap", 1);
    co_await guide->Speak("SceneStart_displayMap2", 1);
    map_->SetActive(false);
    co_await DisplayInitialCards();
    co_await Seconds(kPauseSeconds);
    co_await guide->Speak("SceneStart_AfterSelectCard", 1, true);
    co_await guide->Hide();
    // The ordinary path clears the starting deck when its first offer opens; without offers it has
    // to be done here.
    displayer_->Clear();
    Exit();
}

Routine SceneStart::DisplayInitialCards() {
    displayer_->Display(DeckCards(), "", true);
    SetHint("这是你的初始牌库。把指针移到牌上查看说明，点击继续");
    continueButton_->SetActive(true);
    // One press for each further page and a last one to go on: with a MaxPage() of 2, two presses
    // turn pages and the third ends the showing. With 0 the loop is skipped and a single press is
    // enough.
    for (int turns = displayer_->MaxPage(); turns > 0; --turns) {
        co_await Press();
        displayer_->ShowNextPage();
        // Presses are not looked for during the turn, so one click cannot run through several
        // pages.
        co_await Seconds(kPageSeconds);
    }
    co_await Press();
    continueButton_->SetActive(false);
    SetHint("");
}

Routine SceneStart::SelectRandomCards(CardAccess access) {
    // Done before the offer is tested, so the deck's cards leave the table even when there is
    // nothing to offer.
    displayer_->Clear();
    auto offer = RogueManager::Instance()->GetRandomCardDatas(access, kOfferCount);
    // With no options there is no choice to finish, and the wait below would have nothing to end
    // it.
    if (offer.empty()) co_return;

    // Raised before Init() receives the callback that lowers it. Set afterwards, it could
    // overwrite an answer that had already come and leave the routine waiting.
    isOfferOpen_ = true;
    optionDisplayer_->Init(std::move(offer), {this, [this] { isOfferOpen_ = false; }});
    // Not lowered after the offer: the second offer uses the same view, and OnBeginExit() drops
    // the room's cameras together.
    offerCamera_->SetPriority(kShownPriority);
    SetHint(CardOptionDisplayer::Hint(access));
    // Late, so that a double click does not skip an offer unseen.
    co_await Seconds(kPauseSeconds);
    skipButton_->SetActive(true);
    // Holds the routine until the callback given to Init() lowers the flag, so the second offer
    // cannot open over the first.
    co_await Until([this] { return !isOfferOpen_; });
    skipButton_->SetActive(false);
    SetHint("");
}
