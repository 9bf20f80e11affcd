#pragma once
// Rich text in the world, in a box centred on its object in the XY plane and read from the -z side. Turn the object by
// Euler(90, 0, 0) to lay it on a table. The box and the font size are in world units.
//
//   label->Add<WorldText>("向日葵", Vec2(0.1f, 0.02f), TextStyle{.size = 0.016f, .minSize = 0.01f}, ink);

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

class WorldText final : public Renderer, public TextBlock {
public:
    // A box with no width never wraps; the text is then aligned to the object's position.
    WorldText(std::string text, Vec2 boxSize, const TextStyle& style, Color color = Colors::kWhite, int order = 0);

    Vec2 boxSize;
    Color color;
    // Always faces the camera.
    bool billboard = false;
    // Not drawn from behind.
    bool oneSided = true;

    void Draw(DrawList& list) override;

private:
    Rect TextBox() const override { return Rect::FromCorners(-boxSize / 2.f, boxSize / 2.f); }
};
