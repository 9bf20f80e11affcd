/*
 * Seats a speaker across the table and plays its lines. LoadNPC gathers the definition, script,
 * figure and line table; Speak and ISpeak then turn a key into a sequence, which SpeakCoroutine
 * plays sentence by sentence while isSpeaking_ turns others away. Messages from both buses go to
 * the seated NPC's script under its type's name. An NPC has to be loaded before its keys are
 * spoken, since loading sets up the table in which they are looked up.
 */
#include "game/dialog/OpponentAI.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/HandManager.h"
#include "game/cards/CardDriver.h"
#include "game/dialog/DialogDataBase.h"
#include "game/dialog/DialogUI.h"
#include "game/dialog/NPCDefineLoader.h"
#include "game/dialog/NPCDialogManager.h"
#include "game/dialog/OpponentFigure.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/run/SanManager.h"
#include "game/services/GameSceneManager.h"
#include "game/services/input/MyInput.h"
#include "game/services/sound/Audio3DManager.h"

namespace {

constexpr const char* kHandle = "Dialog";
constexpr Vec3 kSeat{0, 0, 0.72f};
// From the seat.
constexpr Vec3 kCloseUpPosition{0, 0.5f, -0.85f};
constexpr float kCloseUpPitch = 19;
// Both exceed the 0 at which the close-up rests, and SpeakSentence takes anything above 0 as a
// sign to put the box at the bottom.
constexpr int kHidingPriority = 105;
constexpr int kFocusPriority = 1000;

constexpr float kEntranceSeconds = 1;
constexpr float kGlitchInSeconds = 0.3f;
constexpr float kGlitchOutSeconds = 0.5f;
constexpr float kOpeningPause = 0.1f;
constexpr float kClosingPause = 0.4f;
// So that one click never ends two sentences.
constexpr float kDeafSeconds = 0.2f;

// Control characters, the plain space and the full-width space; the typewriter gives them no sound
// or nod.
bool IsBlank(char32_t letter) { return letter <= U' ' || letter == U'\u3000'; }

// The lines are cleared as soon as the scene starts to be left, while it still plays on behind the closing cover: a
// speaker then says nothing by key.
bool IsSceneLeaving() { return GameSceneManager::IsLoadPending(); }

// The cards in the player's hand as they show, in canvas units: the lines at the table most often name them.
std::vector<Rect> HandOnCanvas() {
    const auto hand = HandManager::Instance();
    if (!hand || !Camera::Main()) return {};
    std::vector<Rect> cards;
    for (const auto& card : hand->Drivers()) {
        const auto collider = card ? card->Object()->Get<Collider>() : nullptr;
        if (!collider) continue;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const float x : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                // The corners of the collider's flat middle section: a size of 2 by 3 puts them 1
                // and 1.5 from the centre. A tilted card thus gets the upright box around its four
                // projected points.
                const Vec3 corner = collider->center + collider->size * Vec3(x, 0, z);
                const Vec2 seen = Canvas::WorldToCanvas(card->Object()->TransformPoint(corner));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        cards.push_back(Rect::FromCorners(low, high));
    }
    return cards;
}

} // namespace

Ref<OpponentAI> OpponentAI::Build() {
    const auto root = SceneObject::Create("Opponent");
    root->SetLocalPosition(kSeat);
    const auto speaker = root->Add<OpponentAI>();
    const auto closeUp = root->CreateChild("CloseUp", kCloseUpPosition);
    closeUp->SetLocalRotation(Euler(kCloseUpPitch, 0, 0));
    speaker->_camera = closeUp->Add<VirtualCamera>(0);
    speaker->NPCDialogMgr = MakeShared<NPCDialogManager>();
    return speaker;
}

void OpponentAI::Awake() {
    BaseMonoManager::Awake();
    EventMgr::AddExtraTrigger({this, &OpponentAI::Trigger});
    EventMgrCoroutine::AddExtraTrigger({this, &OpponentAI::TriggerCoroutine});
    EventMgr::AddListener<GameEventMessage::OnLowSanModeChange>({this, &OpponentAI::OnLowSanModeChange});
}

void OpponentAI::OnDestroy() {
    EventMgr::RemoveExtraTrigger({this, &OpponentAI::Trigger});
    EventMgrCoroutine::RemoveExtraTrigger({this, &OpponentAI::TriggerCoroutine});
    EventMgr::RemoveListener<GameEventMessage::OnLowSanModeChange>({this, &OpponentAI::OnLowSanModeChange});
}

// NPCType::None loads without a figure, so the routine then ends with no wait.
Routine OpponentAI::Appear(NPCType type) {
    if (!LoadNPC(type)) {
        Log::Error("Load NPC failed");
    } else if (view) {
        view->PlayAppear();
        co_await Seconds(kEntranceSeconds);
    }
}

Routine OpponentAI::Hide() {
    // Kept apart from view, which LoadNPC may replace during the wait; the exit step must switch
    // off the figure that was hidden.
    const auto figure = view;
    if (!figure) co_return;
    SetCameraPriority(kHidingPriority);
    figure->PlayHide();
    // Also runs if the routine is stopped, so the camera doesn't stay at the hiding priority.
    const ScopeExit leave([&] {
        SetCameraPriority(0);
        if (figure) figure->Object()->SetActive(false);
    });
    co_await Seconds(kEntranceSeconds);
}

bool OpponentAI::LoadNPC(NPCType type) {
    Clear();
    if (type == NPCType::None) {
        currentNPC_ = type;
        return true;
    }
    const auto npc = NPCDefineLoader::GetData(type);
    if (!npc) return false;
    // The same type name is the key in Trigger and TriggerCoroutine, and it labels the saved
    // counts.
    NPCDialogMgr->InitNPCDialogue(EnumName(type), npc->GetDialogueDefine());
    auto picture = Sprite::Find(npc->ViewFor(SanManager::IsInLowSanMode));
    if (!picture) {
        Log::Error("View is not found");
        return false;
    }
    view = OpponentFigure::Build(Object(), std::move(picture));
    currentNPC_ = type;
    currentNpcData = npc;
    DialogDataBase::InitMap(npc->DialogAsset);
    return true;
}

void OpponentAI::Clear() {
    if (view) view->Object()->Destroy();
    view = nullptr;
    currentNpcData = nullptr;
}

// view and currentNpcData are set and cleared together, so a figure implies a definition. The old
// picture stays if the new one isn't found.
void OpponentAI::SwitchViewBySanMode(bool low) {
    if (!view) return;
    if (auto picture = Sprite::Load(currentNpcData->ViewFor(low))) view->SetPicture(std::move(picture));
}

void OpponentAI::SetCameraPriority(int priority) {
    if (_camera) _camera->SetPriority(priority);
}

Routine OpponentAI::Speak(std::string key, int turnCount, std::optional<bool> focusOverride) {
    // The order matters: a call while the scene is leaving isn't counted, whereas one with an
    // unknown key, or one that SpeakCoroutine drops, is.
    if (IsSceneLeaving() || ShouldBreak(key, turnCount)) co_return;
    const auto sequence = DialogDataBase::Get(key);
    if (!sequence) co_return;
    if (focusOverride) sequence->ShouldFocusCamera = *focusOverride;
    co_await SpeakCoroutine(sequence);
}

void OpponentAI::ISpeak(const std::string& key) {
    if (!IsSceneLeaving()) ISpeak(DialogDataBase::Get(key));
}

void OpponentAI::ISpeak(const std::vector<std::string>& sentences) {
    const auto sequence = MakeShared<OponentSpeakSequence>();
    for (const std::string& content : sentences) sequence->sequenceList.emplace_back().content = content;
    ISpeak(sequence);
}

void OpponentAI::ISpeak(Shared<OponentSpeakSequence> sequence) {
    if (sequence) StartRoutine(SpeakCoroutine(std::move(sequence)));
}

// The first call finds no entry, stores 0 and speaks. With a turnCount of 3 the next two calls
// raise it to 1 and 2 and stay silent; the fourth reaches 3, resets it to 0 and speaks. A
// turnCount of 1 speaks on each call.
bool OpponentAI::ShouldBreak(const std::string& key, int turnCount) {
    if (int* calls = turnCountMap.Find(key); calls && ++*calls < turnCount) return true;
    turnCountMap[key] = 0;
    return false;
}

Routine OpponentAI::SpeakCoroutine(Shared<OponentSpeakSequence> sequence) {
    if (isSpeaking_) co_return;
    // Read once, since a later Speak may change the shared sequence while this one plays, and the
    // camera must be given back just when it was taken.
    const bool focus = sequence->ShouldFocusCamera;
    const auto box = DialogUI::Instance();
    PlayScreenEffect(PostProcessType::Glitch, MainCameraMgr::kApplied, kGlitchInSeconds);
    // Set before the first wait, so a second sequence started during the opening pause is dropped.
    isSpeaking_ = true;
    MyInput::Handle(kHandle);
    // Covers a stopped routine as well: without it the input handle would stay held and
    // isSpeaking_ would block later lines.
    const ScopeExit finish([&] {
        // Still open only when the routine was stopped halfway.
        if (box && box->IsOpen()) box->CloseDialog();
        PlayScreenEffect(PostProcessType::Glitch, MainCameraMgr::kWithdrawn, kGlitchOutSeconds);
        isSpeaking_ = false;
        if (focus) SetCameraPriority(0);
        MyInput::ReturnHandle(kHandle);
        // Comes last, when isSpeaking_ is already false, so a listener can start the next
        // sequence. A dropped call triggers nothing.
        CmdEventCenter::Trigger("DialogOver");
    });

    co_await Seconds(kOpeningPause);
    if (focus) SetCameraPriority(kFocusPriority);
    for (const auto& sentence : sequence->sequenceList) co_await SpeakSentence(sentence);
    if (box) box->CloseDialog();
    co_await Seconds(kClosingPause);
}

Routine OpponentAI::SpeakSentence(::SpeakSentence sentence) {
    const auto box = DialogUI::Instance();
    if (!box) {
        Log::Error("DialogUI is not initialized");
        co_return;
    }
    box->SetSpeaker(view ? view->Picture() : nullptr,
                    _camera->Priority() > 0 ? DialogUI::Place::Bottom : DialogUI::Place::Top,
                    view ? view->HeadOnCanvas() : std::nullopt, HandOnCanvas());
    // Letter by letter only where each letter can be heard; otherwise the line shows at once, with one sound.
    if (currentNpcData && currentNpcData->PlayAudioOnTypewriter && !sentence.mute && Audio3DManager::Instance() &&
        box->HasTypewriter()) {
        box->DisplayTypewriter(sentence.content, {this, [this, sentence](char32_t letter) {
                                                      if (!IsBlank(letter)) PlaySentenceAudio(sentence);
                                                  }});
    } else {
        PlaySentenceAudio(sentence);
        box->Display(sentence.content);
    }

    co_await Seconds(kDeafSeconds);
    while (true) {
        co_await NextFrame();
        // A press while letters are still appearing completes the line, and a further one ends the
        // sentence. The frame waited at the top of each pass keeps one press from doing both.
        if (!Input::GetMouseButtonDown(kLeftButton)) continue;
        if (!box->IsTypewriterShowing()) break;
        box->SkipTypewriter();
    }
}

// Runs once for a line shown whole, or for each letter that isn't blank under the typewriter. A
// mute line neither sounds nor nods.
void OpponentAI::PlaySentenceAudio(const ::SpeakSentence& sentence) const {
    const auto sounds = Audio3DManager::Instance();
    if (sentence.mute || !sounds || !currentNpcData) return;
    view->Nod();
    if (const std::string* clip = currentNpcData->SpecialAudio.Find(sentence.specialAudioIndex)) {
        sounds->PlayAtPosition(AudioClip::Load(*clip), Vec3(0));
    } else {
        sounds->PlayOrderedAtPosition(currentNpcData->AudioIndex, Vec3(0));
    }
}

// LoadNPC stores no script for NPCType::None, so with an empty seat messages end in the manager
// uncounted.
void OpponentAI::Trigger(MessageType type, Shared<IEventMessage> message) {
    NPCDialogMgr->Trigger(EnumName(currentNPC_), type, std::move(message));
}

Routine OpponentAI::TriggerCoroutine(MessageType type, Shared<IEventMessage> message) {
    return NPCDialogMgr->TriggerCoroutine(EnumName(currentNPC_), type, std::move(message));
}

void OpponentAI::OnLowSanModeChange(Shared<GameEventMessage::OnLowSanModeChange> message) {
    SwitchViewBySanMode(message->isLowSanMode);
}
