/*
 * Forwards to the scene's Audio3DManager, so that callers depend on neither its class nor its
 * presence.
 */
#include "game/services/sound/SoundAt.h"

#include "game/services/sound/Audio3DManager.h"

void PlaySoundAt(const std::string& name, Vec3 position, float volume, float pitch) {
    if (const auto audio = Audio3DManager::Instance()) audio->PlayAtPosition(name, position, volume, pitch);
}

void PlayRandomSoundAt(const std::string& name, Vec3 position, float volume, float pitch) {
    if (const auto audio = Audio3DManager::Instance()) audio->PlayRandomAtPosition(name, position, volume, pitch);
}
