#pragma once
// The voice and figure of whoever sits across the table. It owns the figure, the close-up camera and the dialog
// scripts, to which it passes every message of both buses.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/event/IEventMessage.h"
#include "game/battle/IBattleOpponent.h"
#include "game/dialog/OponentSpeakSequence.h"
#include "game/services/BaseMonoManager.h"
#include "game/services/messages/GameEventMessage.h"

class NPCDialogManager;
class OpponentFigure;
class VirtualCamera;
struct NPCDefineSO;

class OpponentAI final : public BaseMonoManager<OpponentAI>, public IBattleOpponent {
public:
    static Ref<OpponentAI> Build();

    // NPCType::None clears the seat.
    Routine Appear(NPCType type) override;
    // The NPC stays loaded, and its script goes on hearing the game.
    Routine Hide() override;
    // Without showing it.
    bool LoadNPC(NPCType type);
    void Clear();
    void SwitchViewBySanMode(bool low);
    void SetCameraPriority(int priority);

    // Speaks on the key's first call and then on every `turnCount`-th. An override stays with the sequence.
    Routine Speak(std::string key, int turnCount = 1, std::optional<bool> focusOverride = std::nullopt);
    // These start at once. Like Speak, they are dropped while something else is being said.
    void ISpeak(const std::string& key);
    void ISpeak(const std::vector<std::string>& sentences);
    void ISpeak(Shared<OponentSpeakSequence> sequence);
    bool IsSpeaking() const { return isSpeaking_; }

    // Counts a call of the key; true when this one is to stay silent.
    bool ShouldBreak(const std::string& key, int turnCount);
    void ClearTurnCountMap() { turnCountMap.clear(); }

    NPCType CurrentNPC() const { return currentNPC_; }
    const Ref<OpponentFigure>& View() const { return view; }

    void Awake() override;
    void OnDestroy() override;

private:
    Routine SpeakCoroutine(Shared<OponentSpeakSequence> sequence);
    Routine SpeakSentence(::SpeakSentence sentence);
    void PlaySentenceAudio(const ::SpeakSentence& sentence) const;

    void Trigger(MessageType type, Shared<IEventMessage> message);
    Routine TriggerCoroutine(MessageType type, Shared<IEventMessage> message);
    void OnLowSanModeChange(Shared<GameEventMessage::OnLowSanModeChange> message);

    NPCType currentNPC_{};
    Shared<NPCDialogManager> NPCDialogMgr;
    Shared<const NPCDefineSO> currentNpcData;
    Ref<VirtualCamera> _camera;
    Ref<OpponentFigure> view;
    bool isSpeaking_ = false;
    OrderedMap<std::string, int> turnCountMap;
};
