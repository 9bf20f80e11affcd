/*
 * Runs the boss from skill callbacks. Its display hooks the screen-effect setting, fades the
 * effect in and clears the opponent's turn counts; unbinding its driver unhooks the setting and
 * fades out. Execute counts towards the next gain of power, while a direct wound sets off the move
 * that CS_RandomMovePerTurn has planned.
 */
#include "game/cards/Rules.h"
#include "game/dialog/OpponentAI.h"
#include "game/effects/FloatTextUI.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/services/settings/GameSettings.h"
#include "game/skills/bosses/CS_RandomMovePerTurn.h"

namespace Game::Cards::Skill {

// The first boss: it bleaches the screen, grows stronger every third turn and slips away when it is wounded.
class CS_Boss1 final : public CardSkillBase {
    static constexpr int kTurnsPerGain = 3;
    static constexpr int kPowerGain = 5;
    static constexpr float kScreenFadeTime = 0.5f;
    static constexpr float kSettingFadeTime = 0.2f;

    static Signal<int>& OnScreenEffectSetting() { return GameSettings::OnChanged(GameSettings::kBossScreenEffectKey); }

    static void FadeScreenEffect(bool shown, float duration) {
        PlayScreenEffect(PostProcessType::WhiteOnly, shown ? MainCameraMgr::kApplied : MainCameraMgr::kWithdrawn,
                         duration);
    }

    void RefreshBossScreenEffect() { FadeScreenEffect(GameSettings::BossScreenEffectEnabled, kSettingFadeTime); }

    Routine OnCardDisplay(Ref<CardDriver>) override {
        // This listener stays registered until OnDriverDisBind removes it by owner, so the two
        // must remain paired.
        OnScreenEffectSetting().Add({this, &CS_Boss1::RefreshBossScreenEffect});
        FadeScreenEffect(true, kScreenFadeTime);
        if (const auto opponent = OpponentAI::Instance()) opponent->ClearTurnCountMap();
        return nullptr;
    }

    void OnDriverDisBind(Ref<CardDriver>) override {
        OnScreenEffectSetting().RemoveOwnedBy(this);
        FadeScreenEffect(false, kScreenFadeTime);
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        // Calls 1 and 2 stop here; call 3 resets the count and gives 5 layers of Power, and the
        // next gain comes with call 6.
        if (++turnsSinceGain_ < kTurnsPerGain) return nullptr;
        turnsSinceGain_ = 0;
        Skills().AddCardBuff("Power", kPowerGain);
        ShowFloatText(self->Object(), fmt::format("力量+{}", kPowerGain), "#ffffff");
        return nullptr;
    }

    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver> self) override {
        const bool isDirect = attack->attackType == AttackType::Normal || attack->attackType == AttackType::Skill;
        // Hits of other types, hits that end below 1 damage and hits on a frozen boss do not make
        // it move.
        if (!isDirect || attack->FinalDamage < 1 || Skills().IsContainsSkill("Buff_Freeze")) return nullptr;
        // This move also plans a new one, so the prowl's own turn still has a move to make.
        if (const auto prowl = Skills().TryGetSkill<CS_RandomMovePerTurn>()) prowl->TriggerPlannedMove(self);
        return nullptr;
    }

    int turnsSinceGain_ = 0;
};
REGISTER_SKILL(CS_Boss1);

} // namespace Game::Cards::Skill
