#include "game/skills/bosses/CS_RandomMovePerTurn.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

namespace {

constexpr const char* kPreviewGridDescription = "此单位将随机<action>移动</action>到这里，有单位时互换位置。";
constexpr float kPreviewLineWidth = 0.005f;
// The player's two home rows and the row where enemies enter.
constexpr std::array kShunnedRows{0, 1, 4};

} // namespace

CS_RandomMovePerTurn::CS_RandomMovePerTurn()
    : PlannedMoveSkill({GridDir::up, GridDir::down, GridDir::left, GridDir::right}),
      preview_(kPreviewGridDescription, Colors::kGray, kPreviewLineWidth) {}

void CS_RandomMovePerTurn::OnDriverBind(Ref<CardDriver> self) {
    // The plan is a direction, so a card that is pushed about takes its preview along.
    self->OnCardGridChange.Add({this, [this](Ref<CardGrid>, Ref<CardGrid> cell) { OnPlanned(cell); }});
}

void CS_RandomMovePerTurn::OnDriverDisBind(Ref<CardDriver> self) {
    self->OnCardGridChange.RemoveOwnedBy(this);
    PlannedMoveSkill::OnDriverDisBind(self);
}

Routine CS_RandomMovePerTurn::Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) {
    TriggerPlannedMove(self);
    return nullptr;
}

bool CS_RandomMovePerTurn::IsValidMoveTarget(const CardGrid& cell) const { return !Contains(kShunnedRows, cell.Row); }

REGISTER_SKILL(CS_RandomMovePerTurn);

} // namespace Game::Cards::Skill
