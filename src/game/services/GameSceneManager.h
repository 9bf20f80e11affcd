#pragma once
// The one way to load a scene, which first resets what must not pass from one scene to the next. A load waits until the
// screen cover is free, and a second load is ignored while one is pending.

#include <string>

#include "engine/core/Signal.h"
#include "game/services/IScreenCover.h"

class GameSceneManager {
public:
    static void LoadScene(const std::string& sceneName, bool withTransition);
    static void LoadScene(int buildIndex, bool withTransition);
    // The music plays on.
    static void ReloadCurrentScene(bool withTransition);
    static bool IsLoadPending();

    // Time scale, command sequences, battle counters and input handles, then OnPrepareForSceneLoad, then the music,
    // then OnSceneLoadPrepared. A load with the cover repeats all but the music once the cover has closed.
    static void PrepareForSceneLoad(bool stopMusic);
    // Raised by that reset, for the run-wide state of the floors above.
    static Signal<>& OnPrepareForSceneLoad();
    // Raised last, after the music, for what is only shown.
    static Signal<>& OnSceneLoadPrepared();
    // Without a cover every load is immediate.
    static void SetCover(Ref<IScreenCover> cover);
};
