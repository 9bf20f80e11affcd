/*
 * Subscribes to the armour-gain event when the skill is added, then turns the messages about its
 * own card into a buff and a flash.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Gains Power whenever it is given armour.
class CS_AloeShooter final : public CardSkillBase {
    static constexpr Color kSapFlash = Color::Hex(0xffd54f);

    void OnAdd() override {
        EventMgr::AddListener<GameEventMessage::OnCardDefenceGain>({this, &CS_AloeShooter::HandleDefenceGain});
    }

    void HandleDefenceGain(Shared<GameEventMessage::OnCardDefenceGain> message) {
        const auto self = Driver();
        // Gains of other cards arrive here too, so the target is compared with this driver. A gain
        // of 0 or less gives nothing.
        if (!IsLiving(self) || message->targetDriver != self || message->defenceGain < 1) return;
        Skills().AddCardBuff("Power", GetVal("power"));
        Flash(self, kSapFlash);
    }
};
REGISTER_SKILL(CS_AloeShooter);

} // namespace Game::Cards::Skill
