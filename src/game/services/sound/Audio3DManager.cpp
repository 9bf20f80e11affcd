/*
 * Plays clips on sources that are taken from a pool and given back when the clip's time is up. The
 * overloads that take a name look up its set, multiply in the set's pitch and hand a clip to the
 * overload that takes one. That one takes a source, places it and starts PlayAndRelease, which
 * plays, waits and returns the source. Awake comes first, as it fills the pool and loads the sets.
 */
#include "game/services/sound/Audio3DManager.h"

#include <map>

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/services/definitions/AudioClipSO.h"

namespace {

constexpr float kMaxDistance = 30;

std::map<std::string, Shared<AudioClipSO>> audioAssetsDictionary;
// The next turn of each set. Like the sets, it outlives the manager, so the order carries on in a
// later scene.
std::map<std::string, int> audioOrderIndexDictionary;

void LoadSoundSets() {
    // Loaded sets serve later managers too; if none were found, the next Awake looks again.
    if (!audioAssetsDictionary.empty()) return;
    // When two sets share a name, the first one stays.
    for (const auto& set : Definitions::LoadAll<AudioClipSO>()) audioAssetsDictionary.try_emplace(set->name, set);
    Log::Info("加载音效资源成功，总计{}个音效", audioAssetsDictionary.size());
}

Shared<AudioClipSO> FindSet(const std::string& name) {
    const auto found = audioAssetsDictionary.find(name);
    return found == audioAssetsDictionary.end() ? nullptr : found->second;
}

} // namespace

void Audio3DManager::Awake() {
    // A second manager goes before it has made any sources, and the first stays the instance.
    if (instance) return Object()->Destroy();
    instance = this;
    for (int i = 0; i < poolSize; ++i) pool.push_back(CreateSource(fmt::format("Audio3D_Source_{}", i)));
    LoadSoundSets();
}

void Audio3DManager::PlayAtPosition(const std::string& index, Vec3 position, float volume, float pitch) {
    if (const auto set = FindSet(index))
        PlayAtPosition(set->GetFirstAudio(), position, volume, set->GetPitch() * pitch);
}

void Audio3DManager::PlayRandomAtPosition(const std::string& index, Vec3 position, float volume, float pitch) {
    if (const auto set = FindSet(index))
        PlayAtPosition(set->GetRandomAudio(), position, volume, set->GetPitch() * pitch);
}

void Audio3DManager::PlayOrderedAtPosition(const std::string& index, Vec3 position, float volume, float pitch) {
    const auto set = FindSet(index);
    // An empty set must stop here, or the remainder below would divide by zero.
    if (!set || set->audios.empty()) return;
    int& next = audioOrderIndexDictionary[index];
    PlayAtPosition(set->GetAudio(next), position, volume, set->GetPitch() * pitch);
    // Three clips play as 0, 1, 2, 0. The turn advances even when the clip at that place is null.
    next = (next + 1) % Count(set->audios);
}

void Audio3DManager::PlayAtPosition(const Shared<AudioClip>& clip, Vec3 position, float volume, float pitch) {
    if (!clip) return;
    const Ref<AudioSource> source = TakeSource();
    source->Object()->SetPosition(position);
    StartRoutine(PlayAndRelease(source, clip, volume, pitch));
}

void Audio3DManager::PlayAttached(const std::string& index, const Ref<SceneObject>& target, float volume, float pitch) {
    if (const auto set = FindSet(index)) PlayAttached(set->GetFirstAudio(), target, volume, set->GetPitch() * pitch);
}

void Audio3DManager::PlayAttached(const Shared<AudioClip>& clip, const Ref<SceneObject>& target, float volume,
                                  float pitch) {
    if (!clip || !target) return;
    const Ref<AudioSource> source = TakeSource();
    source->Object()->SetParent(target, false);
    // Clears the offset that an earlier PlayAtPosition may have left.
    source->Object()->SetLocalPosition(Vec3(0));
    StartRoutine(PlayAndRelease(source, clip, volume, pitch));
}

float Audio3DManager::GetClipDurationByPitch(float clipLength, float pitch) {
    // A 3 second clip at pitch 2 takes 1.5 seconds. The sign is ignored, and the floor bounds the
    // wait for a pitch near 0.
    return clipLength / std::max(std::abs(pitch), Audio::kMinPitch);
}

Ref<AudioSource> Audio3DManager::CreateSource(std::string name) {
    auto source = Object()->CreateChild(std::move(name))->Add<AudioSource>();
    source->maxDistance = kMaxDistance;
    return source;
}

Ref<AudioSource> Audio3DManager::TakeSource() {
    // An extra source also goes to the pool after playing, so the pool can outgrow poolSize.
    if (pool.empty()) return CreateSource("Audio3D_Source_Extra");
    Ref<AudioSource> source = pool.front();
    pool.pop_front();
    return source;
}

// Takes its arguments by value, because it runs on after its caller has returned and references
// could dangle.
Routine Audio3DManager::PlayAndRelease(Ref<AudioSource> source, Shared<AudioClip> clip, float volume, float pitch) {
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    co_await Seconds(GetClipDurationByPitch(clip->Length(), pitch));
    // An attached source may have gone with its target.
    if (!source) co_return;
    source->Stop();
    source->clip = nullptr;
    // Back under the manager, so that a former target's end does not take a pooled source with it.
    source->Object()->SetParent(Object(), false);
    pool.push_back(source);
}
