/*
 * Runs two independent coroutines on one source: one fades the volume, the other bends the pitch.
 * A new request stops the running fade before it starts its own, so two fades never write the
 * volume together. FadeToClip has the old piece's position noted, fades it out, then starts the
 * new piece silently at its saved position and raises it. Awake must have set the source before
 * music is asked for.
 */
#include "game/services/sound/MusicManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

// How near its end a piece may resume, in seconds.
constexpr float kEndMargin = 0.01f;

} // namespace

void MusicManager::Awake() {
    BaseMonoManager::Awake();
    audioSource = Object()->GetOrAdd<AudioSource>();
    audioSource->group = AudioGroup::Music;
}

void MusicManager::PlayMusic(const Shared<AudioClip>& clip, bool loop) {
    if (!clip) return Log::Warning("PlayMusic: clip is null!");
    // Compares with the wanted clip, since the source holds the old piece while it fades out;
    // repeating a request then does not restart the fade.
    if (clip == wantedClip && audioSource->IsPlaying()) return;
    wantedClip = clip;
    currentFadeCoroutine.Stop();
    currentFadeCoroutine = StartRoutine(FadeToClip(clip, loop));
}

void MusicManager::PlayMusic(const std::string& clipName, bool loop) {
    PlayMusic(clipName.empty() ? nullptr : AudioClip::Load(clipName), loop);
}

void MusicManager::StopMusic() {
    wantedClip = nullptr;
    currentFadeCoroutine.Stop();
    currentFadeCoroutine = StartRoutine(FadeOutAndStop());
}

void MusicManager::SetPitch(float targetPitch, float duration) {
    if (!audioSource) return;
    currentPitchCoroutine.Stop();
    // A duration of 0 skips the ramp's loop and jumps to the target.
    currentPitchCoroutine = StartRoutine(Ramp(&AudioSource::pitch, std::max(Audio::kMinPitch, targetPitch),
                                              duration >= 0 ? duration : pitchTransitionDuration));
}

float MusicManager::GetResumeTime(const Shared<AudioClip>& clip) const {
    const auto left = clip ? clipTimestamps.find(clip->Name()) : clipTimestamps.end();
    // In a 60 second clip, 59.995 resumes at 59.99. A clip shorter than the margin starts at 0.
    return left == clipTimestamps.end() ? 0 : std::max(0.f, std::min(left->second, clip->Length() - kEndMargin));
}

void MusicManager::SaveCurrentClipTimestamp() {
    if (audioSource->IsPlaying()) clipTimestamps[audioSource->clip->Name()] = audioSource->PlayPosition();
}

Routine MusicManager::FadeToClip(Shared<AudioClip> newClip, bool loop) {
    if (!audioSource->IsPlaying() || audioSource->clip != newClip) {
        co_await FadeOutAndStop();
        audioSource->clip = newClip;
        audioSource->loop = loop;
        audioSource->volume = 0;
        audioSource->Play(GetResumeTime(newClip));
    } else {
        // The piece was still fading out, so it plays on and climbs from its present volume.
        audioSource->loop = loop;
    }
    co_await Ramp(&AudioSource::volume, 1, fadeDuration);
}

Routine MusicManager::FadeOutAndStop() {
    if (!audioSource->IsPlaying()) co_return;
    // Noted before the fade, so the seconds that fade away are heard again on resuming.
    SaveCurrentClipTimestamp();
    co_await Ramp(&AudioSource::volume, 0, fadeDuration);
    audioSource->Stop();
    audioSource->volume = 1;
}

Routine MusicManager::Ramp(float AudioSource::* value, float target, float duration) {
    // Starts from the present value, so a ramp that replaces a stopped one does not jump. From 0.4
    // to 1 over 1.5 seconds, it stands at 0.7 after 0.75.
    const float start = (*audioSource).*value;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        (*audioSource).*value = std::lerp(start, target, elapsed / duration);
        co_await NextFrame();
    }
    (*audioSource).*value = target;
}
