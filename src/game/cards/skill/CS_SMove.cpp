/*
 * Moves its card one cell along a winding path whenever a friendly skill card is used.
 * GetNextTargetGrid is the single source of the path: the preview and the real step both ask it,
 * so they agree. Binding and cell changes redraw the preview, while the message handler starts the
 * step, which ends in a move, a swap, a refusal or ReachGoal.
 */
#include "engine/core/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/EventMgr.h"
#include "game/cards/Rules.h"
#include "game/cards/skill/MovePreview.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Skill {

// Snakes across the board, row by row: one step for each skill card that the player uses, trading places with whatever
// is in the way. An enemy at the end of its path hurts the player by its health.
class CS_SMove final : public CardSkillBase {
    static constexpr const char* kPreviewGridDescription =
        "使用技能卡后，此单位将<action>移动</action>到这里，有单位时互换位置。";
    static constexpr float kPreviewLineWidth = 0.005f;

    struct PathStart {
        int row;
        bool movingRight;
    };

    void OnAdd() override { EventMgr::AddListener<GameEventMessage::OnCardUsed>({this, &CS_SMove::HandleCardUsed}); }

    void OnDriverBind(Ref<CardDriver> self) override {
        self->OnCardGridChange.Add({this, &CS_SMove::OnDriverGridChanged});
        // A card with no cell yet records no path start here; its first real cell will.
        ShowPreviewFrom(self->TargetGrid());
    }

    void OnDriverDisBind(Ref<CardDriver> self) override {
        self->OnCardGridChange.RemoveOwnedBy(this);
        // Forgetting the start lets a card that is bound again begin a new path, with its
        // direction chosen afresh.
        start_.reset();
        preview_.Clear();
    }

    void OnDriverGridChanged(Ref<CardGrid>, Ref<CardGrid> newGrid) { ShowPreviewFrom(newGrid); }

    void HandleCardUsed(Shared<GameEventMessage::OnCardUsed> message) {
        const auto& used = message->usedCard;
        if (!used || used->IsEnemy() || used->cardData->CardClass != CardClass::Skill) return;
        // The board check comes first, as this listener also exists on cards without an object. A
        // skill card used during a running step is dropped, not queued.
        if (!IsOnBoard() || isMoving_ || Skills().IsContainsSkill("Buff_Freeze")) return;
        Driver()->StartRoutine(MoveOneStepCoroutine(Driver()));
    }

    Routine MoveOneStepCoroutine(Ref<CardDriver> self) {
        isMoving_ = true;
        // Clears the flag on the early returns too; otherwise the card would never step again.
        const ScopeExit arrived([this] { isMoving_ = false; });
        const auto target = GetNextTargetGrid(self->TargetGrid());
        if (!target) {
            co_await ReachGoal(self);
            co_return;
        }

        Ref<CardDriver> occupant = target->GetCardDriver();
        // A heavy occupant cannot be displaced, so the card stays and tries again at the next
        // skill card.
        if (occupant && occupant->Skills().IsContainsSkill<TAG_Heavy>()) co_return;
        // An occupant without health dies first instead of being swapped. The wait may change the
        // board, so both the card and the cell are looked at again.
        if (IsLiving(occupant) && occupant->Data().Health() <= 0) {
            co_await occupant->OnDeadCoroutine();
            if (!::IsOnBoard(self)) co_return;
            occupant = target->GetCardDriver();
        }
        // Taken before SetCard, after which TargetGrid is the new cell and the occupant would have
        // nowhere to go back to.
        const Ref<CardGrid> origin = self->TargetGrid();
        target->SetCard(self, false, false);
        if (occupant) origin->SetCard(occupant, false, false);
        PlaySoundAt("move", self->Position(), 0.5f);
    }

    // A friend simply stays at the end of the path. An enemy with 7 health deals 7, and one with
    // none is still destroyed.
    static Routine ReachGoal(Ref<CardDriver> self) {
        if (!self->IsEnemy()) co_return;
        const int health = self->Data().Health();
        if (health > 0) EventMgr::Trigger(GameEventMessage::OnPlayerHurt{.hurtValue = health});
        co_await self->DestroySelf(true);
    }

    // Towards the farther side; from the middle, friends go right and enemies left.
    bool ShouldStartMovingRight(const CardGrid& cell) const {
        // With a Width of 5, column 1 mirrors to 3 and starts right, column 3 starts left, and
        // column 2 is the middle.
        const int mirror = GridManager::Instance()->Width - 1 - cell.Col;
        return cell.Col == mirror ? !card->IsEnemy() : cell.Col < mirror;
    }

    // The path starts on the first cell that this is asked about.
    Ref<CardGrid> GetNextTargetGrid(const Ref<CardGrid>& cell) {
        if (!cell || !GridManager::Instance()) return nullptr;
        if (!start_) start_ = PathStart{cell->Row, ShouldStartMovingRight(*cell)};
        // The direction flips with each row. Starting rightwards on row 2, the card goes left on
        // rows 1 and 3 and right again on row 4.
        const bool movingRight = ((cell->Row - start_->row) % 2 == 0) == start_->movingRight;
        // At the side edge the path turns to the cell ahead; none there either means the path has
        // ended.
        const auto beside = CardSkillUtils::FindNearGrid(movingRight ? GridDir::right : GridDir::left, cell);
        return beside ? beside : CardSkillUtils::FindNearGrid(CardSkillUtils::Facing(*card), cell);
    }

    void ShowPreviewFrom(const Ref<CardGrid>& cell) { preview_.Show(cell, GetNextTargetGrid(cell)); }

    std::optional<PathStart> start_;
    bool isMoving_ = false;
    MovePreview preview_{kPreviewGridDescription, Colors::kGray, kPreviewLineWidth};
};
REGISTER_SKILL(CS_SMove);

} // namespace Game::Cards::Skill
