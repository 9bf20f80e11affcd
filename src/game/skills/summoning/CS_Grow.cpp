/*
 * Counts turns from the moment the card is displayed, then swaps the art, adds the skill named in
 * the card's values and detaches itself. CS_EscapeRoot calls GrowUp directly to skip the count.
 */
#include "game/skills/summoning/CS_Grow.h"

#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

void CS_Grow::GrowUp(const Ref<CardDriver>& self) {
    self->CardView()->SetCardArt(GetVal<Shared<Sprite>>("AfterSprite"));
    Skills().AddCardSkill(GetVal<std::string>("NewSkill"));
    ShakeAndFlash(self, Colors::kWhite);
    // Comes last, since the steps above still read this skill's values.
    Detach();
}

Routine CS_Grow::OnCardDisplay(Ref<CardDriver> self) {
    if (self) self->CardView()->SetCardArt(GetVal<Shared<Sprite>>("ReadySprite"));
    delayCounter_ = GetVal("Delay");
    return nullptr;
}

Routine CS_Grow::Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) {
    // A Delay of 2 goes to 1 on the first call and to 0 on the second, which grows the plant. A
    // Delay of 0 or 1 grows it on the first call.
    if (--delayCounter_ <= 0) GrowUp(self);
    return nullptr;
}

REGISTER_SKILL(CS_Grow);

} // namespace Game::Cards::Skill
