/*
 * Builds a scene's managers: one pair is made anew on every call, the other only while no
 * GameManager exists.
 */
#include "game/services/SceneServices.h"

#include "engine/scene/SceneObject.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "game/services/GameManager.h"
#include "game/services/sound/Audio3DManager.h"
#include "game/services/sound/MusicManager.h"

void BuildSceneServices() {
    if (!GameManager::Instance()) {
        const auto lasting = SceneObject::Create("GameManager");
        lasting->Add<GameManager>();
        // As a child of the lasting object, it is kept across scene loads too.
        lasting->CreateChild("MusicManager")->Add<MusicManager>();
    }
    SceneObject::Create("CmdSequenceManager")->Add<CmdSequenceManager>();
    SceneObject::Create("Audio3DManager")->Add<Audio3DManager>();
}
