/*
 * Plays out one turn as a queue of commands. OnEnter sets the clock and the camera, then Execute
 * builds the whole sequence and hands it to the global one, with Finish as the last step. The
 * queue can outlive this state, so TakeInput, the hooks and Finish ask the state machine whether
 * it is still here before they go on with the turn.
 */
#include "game/battle/states/StateBattle.h"

#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/fsm/MonoFSM.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/battle/states/ActingOrder.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/view/BattleUImanager.h"
#include "game/battle/view/CameraGroup.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CardSkillBase.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/SkillExecuteContext.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"

namespace {

constexpr const char* kInputHandle = "ExecuteBattle";
// Keeps a setting of 0 or less from stopping scaled time altogether.
constexpr float kMinTimeScale = 0.01f;
constexpr float kBeforeFirstCardSeconds = 0.5f;

} // namespace

void StateBattle::SetBattleTimeScale(float value) { battleTimeScale_ = std::max(kMinTimeScale, value); }

void StateBattle::OnEnter() {
    AttackRangeRender::Instance()->Clear();
    Time::SetScale(battleTimeScale_);
    battleUImgr->SetEndTurnButton(false);
    // At once, so that the view does not drift to another camera while the hand is being cleared.
    virtualCamera->SetPriority(CameraGroup::kViewPriority);
    Execute();
}

void StateBattle::OnExit(Ref<MonoBaseState>) {
    virtualCamera->SetPriority(0);
    Time::SetScale(1);
}

// Covers a component that is disabled without leaving the state, which would otherwise keep the
// battle's speed.
void StateBattle::OnDisable() { Time::SetScale(1); }

void StateBattle::Execute() {
    const auto sequence = CmdSequenceManager::GetSequence();
    const auto then = [&sequence](auto&&... work) {
        sequence->AppendCmd(std::forward<decltype(work)>(work)..., Cmd::kUntilEnded, true);
    };
    then(Action(this, &StateBattle::TakeInput));
    then(RunHook<EventDefine_Game::OnBattleStartCoroutine>());
    then(Action(this, [] { HandManager::Instance()->UpdateLayout(true); }));
    sequence->AppendInterval(kBeforeFirstCardSeconds);
    // The order is fixed while the queue is built, ahead of the start hook. A card summoned during
    // the turn gets no entry, and one that turns quick during it keeps its place.
    for (const auto& driver : ActingOrder(*GridManager::Instance())) {
        // Each entry has a context of its own, so a break ends only that card's chain, even for a
        // card listed twice.
        then(driver, ExecuteOneCardSkill(driver, MakeShared<SkillExecuteContext>()));
    }
    then(RunHook<EventDefine_Game::OnBattleEndCoroutine>());
    then(Action(this, &StateBattle::Finish));
    CmdSequenceManager::GlobalSequence()->AppendSequence(sequence);
}

// The room may have been left since the turn was queued.
template <class Message>
Routine StateBattle::RunHook() {
    // IsAlive comes first, because fsm must not be read through a component that is gone.
    if (IsAlive() && fsm->IsCurrentType<StateBattle>()) co_await EventMgrCoroutine::Trigger<Message>();
}

// A room that is being left may be gone before Finish could give the handle back.
void StateBattle::TakeInput() {
    if (fsm->IsCurrentType<StateBattle>()) MyInput::Handle(kInputHandle);
}

void StateBattle::Finish() {
    // Given back before the check, so that input returns even when the state was left midway.
    MyInput::ReturnHandle(kInputHandle);
    if (!fsm->IsCurrentType<StateBattle>()) return;
    battleUImgr->SetEndTurnButton(true);
    // The switch leaves this state through OnExit, which resets the clock and the camera.
    fsm->SwitchState<StateDisplay>(true);
}

Routine StateBattle::ExecuteOneCardSkill(Ref<CardDriver> driver, Shared<SkillExecuteContext> context) {
    // The entry was queued before the turn began, and the card may have been removed since.
    if (!IsOnBoard(driver)) co_return;
    for (const auto& skill : driver->Skills().GetSkillList()) {
        // Asked before each skill, as the one before may have removed its own card.
        if (!IsOnBoard(driver)) co_return;
        if (skill->IsAlive()) co_await skill->Execute(context, driver);
        if (context->ShouldBreak) break;
    }
    // Reached after a break too, but not when the card has left the board.
    context->IsExecuteOver = true;
}
