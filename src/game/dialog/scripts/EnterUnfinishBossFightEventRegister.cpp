#include "framework/event/EventMgr.h"
#include "framework/registry/ComponentClass.h"
#include "game/dialog/OpponentAI.h"
#include "game/services/messages/EventDefine_Game.h"

// Has the opponent of a boss battle that is still being made say so. The battle room owns it.
class EnterUnfinishBossFightEventRegister final : public Component {
    using Self = EnterUnfinishBossFightEventRegister;

public:
    void OnEnable() override { EventMgr::AddListener<EventDefine_Game::OnBattleInit>({this, &Self::OnBattleInit}); }
    void OnDisable() override { EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>({this, &Self::OnBattleInit}); }

private:
    void OnBattleInit() {
        if (const auto speaker = OpponentAI::Instance()) speaker->ISpeak("OnEnterUnfinishBossBattle");
    }
};
REGISTER_COMPONENT(EnterUnfinishBossFightEventRegister);
