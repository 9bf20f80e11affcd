#pragma once
// Shows a mesh, plain or textured.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(Shared<Mesh> shape = nullptr, Color color = Colors::kWhite,
                          Shared<Texture> picture = nullptr);

    RenderQueue Queue() const override;
    void Draw(DrawList& list) override;

    Shared<Mesh> mesh;
    Shared<Texture> texture;
    Vec2 tiling{1};
    Vec2 uvOffset{0};
    // Set it when the texture has transparent parts. A translucent or additive material is blended anyway.
    bool blended = false;
};
