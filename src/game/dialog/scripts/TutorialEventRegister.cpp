/*
 * Listens to battle events and answers each kind with its tutorial line, once for the life of the
 * component. Most lines go through Say, which starts them without waiting; the opening line is
 * awaited in a coroutine, and the winning line is inserted through DialogHelper. The flags at the
 * end of the class hold the progress and are not reset by disabling and enabling again.
 */
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/registry/ComponentClass.h"
#include "game/dialog/OpponentAI.h"
#include "game/dialog/scripts/DialogScript.h"

// Walks the player through the tutorial battle, in the voice of its opponent. The battle room owns it.
class TutorialEventRegister final : public Component {
    using Self = TutorialEventRegister;

public:
    void OnEnable() override {
        EventMgr::AddListener<EventDefine_Game::OnBattleInit>({this, &Self::OnBattleInit});
        EventMgr::AddListener<GameEventMessage::OnCardDisplay>({this, &Self::OnCardDisplay});
        EventMgr::AddListener<GameEventMessage::OnCardMerged>({this, &Self::OnCardMerged});
        EventMgr::AddListener<GameEventMessage::OnCardUsed>({this, &Self::OnCardUsed});
        EventMgr::AddListener<EventDefine_Dialog::SceneBattle::OnPlayerWin>({this, &Self::OnPlayerWin});
        EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>({this, &Self::OnBattleStart});
    }

    // Mirrors OnEnable pair by pair. A listener added there needs its removal here, or it would
    // stay registered while the component is disabled.
    void OnDisable() override {
        EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>({this, &Self::OnBattleInit});
        EventMgr::RemoveListener<GameEventMessage::OnCardDisplay>({this, &Self::OnCardDisplay});
        EventMgr::RemoveListener<GameEventMessage::OnCardMerged>({this, &Self::OnCardMerged});
        EventMgr::RemoveListener<GameEventMessage::OnCardUsed>({this, &Self::OnCardUsed});
        EventMgr::RemoveListener<EventDefine_Dialog::SceneBattle::OnPlayerWin>({this, &Self::OnPlayerWin});
        EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>({this, &Self::OnBattleStart});
    }

private:
    static void Say(const std::string& key) {
        if (const auto speaker = OpponentAI::Instance()) speaker->ISpeak(key);
    }

    void OnBattleInit() { Say("OnTutorialAppear"); }

    void OnCardDisplay() {
        // std::exchange reads and sets a flag in one step. The first display finds FirstDisplay
        // true and gets the opening line, the second finds HasMergeTip false and gets the merge
        // tip, and from the third on both tests fail.
        if (std::exchange(FirstDisplay, false)) {
            Say("Tutorial_OnDisplayCardFirst");
        } else if (!std::exchange(HasMergeTip, true)) {
            Say("Tutorial_MergeTip");
        }
    }

    void OnCardMerged() {
        if (!std::exchange(HasMerged, true)) Say("Tutorial_OnMergeSuccess");
    }

    void OnCardUsed(Shared<GameEventMessage::OnCardUsed> message) {
        // Other cards leave before the flag is touched; otherwise the first ordinary card would
        // use up the line meant for the first skill card.
        if (!message->usedCard || message->usedCard->cardData->CardClass != CardClass::Skill) return;
        if (!std::exchange(HasUsedSkillCard, true)) Say("Tutorial_OnPlayerUseSkillCard");
    }

    void OnPlayerWin() {
        if (!std::exchange(HasPlayerWin, true)) DialogHelper::Insert("Tutorial_OnPlayerWin");
    }

    Routine OnBattleStart() {
        const auto speaker = OpponentAI::Instance();
        if (speaker && BattleTurn == 0) co_await speaker->Speak("Tutorial_OnBattleStartFirst");
        // Counted even when there was no speaker, so the opening line belongs to the first battle
        // start alone and is not made up for later.
        ++BattleTurn;
    }

    bool FirstDisplay = true;
    int BattleTurn = 0;
    bool HasMergeTip = false;
    bool HasMerged = false;
    bool HasUsedSkillCard = false;
    bool HasPlayerWin = false;
};
REGISTER_COMPONENT(TutorialEventRegister);
