#pragma once
// Turns the first "[name]" of the Text on its object into the icon of the skill of that name, or drops the mark when
// there is no such icon. It acts once.

#include <string>

#include "engine/scene/Component.h"

struct Sprite;

class InlineImageText final : public Component {
public:
    static Shared<Sprite> GetSpriteByName(const std::string& name);

    // Runs by itself on the first frame. Call it sooner to measure the finished text.
    void UpdateInlineImages();
    void Start() override { UpdateInlineImages(); }

private:
    bool done_ = false;
};
