#include <deque>

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Strikes every opponent that moves, wherever it is, in the order in which they moved.
class CS_Gaze final : public CardSkillBase {
    void OnAdd() override { EventMgr::AddListener<GameEventMessage::OnCardMoved>({this, &CS_Gaze::HandleCardMoved}); }

    void OnDriverDisBind(Ref<CardDriver>) override {
        reaction_.Stop();
        pendingTargets_.clear();
    }

    // Its own turn waits, so that it never lunges at two cards at once.
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await RoutineHandle(reaction_); }

    void HandleCardMoved(Shared<GameEventMessage::OnCardMoved> message) {
        if (!IsOnBoard() || message->movedCard->IsTheSameForce(*card)) return;
        pendingTargets_.push_back(message->movedDriver);
        if (!reaction_) reaction_ = Driver()->StartRoutine(React(Driver()));
    }

    Routine React(Ref<CardDriver> self) {
        const auto attack = Skills().TryGetSkill<CS_Attack>();
        while (attack && !pendingTargets_.empty() && ::IsOnBoard(self)) {
            const auto target = pendingTargets_.front();
            pendingTargets_.pop_front();
            if (!::IsOnBoard(target)) continue;
            co_await Seconds(0.2f);
            if (::IsOnBoard(self) && ::IsOnBoard(target)) co_await attack->Attack(target, self, Data().AttackDamage());
        }
    }

    std::deque<Ref<CardDriver>> pendingTargets_;
    RoutineHandle reaction_;
};
REGISTER_SKILL(CS_Gaze);

} // namespace Game::Cards::Skill
