#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// When an opponent dies, three quarters of its Venom spread to another.
class CS_VenomShroom final : public CardSkillBase {
    static constexpr float kSpreadShare = 0.75f;

    void OnAdd() override {
        EventMgr::AddListener<GameEventMessage::OnCardKilled>({this, &CS_VenomShroom::OnEnemyKilled});
    }

    void OnEnemyKilled(Shared<GameEventMessage::OnCardKilled> message) {
        // A card that walks off the board is announced too, but is not dead.
        const auto dead = message->deadCardDriver;
        if (!IsOnBoard() || !dead || !dead->IsDead() || dead->IsEnemy() == card->IsEnemy() ||
            !dead->Data().IsCreature())
            return;
        const int layers =
            static_cast<int>(static_cast<float>(dead->Skills().GetbuffLayer("Buff_Poisonous")) * kSpreadShare);
        const auto next = layers > 0 ? PickAny(OpponentsOf(*card)) : nullptr;
        if (!next) return;
        next->Skills().AddCardBuff("Venom", layers);
        Shake(Driver());
        ShakeAndFlash(next, CueColors::kVenom);
        FloatText(next, "剧毒蔓延", CueColors::kVenom);
    }
};
REGISTER_SKILL(CS_VenomShroom);

} // namespace Game::Cards::Skill
