#pragma once
// The window on the desk computer that starts the game: it fades in, and then the main scene is loaded.

#include "engine/scene/Component.h"

class UiImage;

class ZibCardWindow final : public Component {
public:
    explicit ZibCardWindow(const Ref<UiImage>& background) : backGround(background) {}

    void Open();

private:
    Routine LoadGame();

    Ref<UiImage> backGround;
};
