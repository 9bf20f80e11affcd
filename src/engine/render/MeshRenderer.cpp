/*
 * Draws a shared mesh with its own texture, tiling and offset, and picks the queue by whether the
 * surface lets anything behind it show.
 */
#include "engine/render/MeshRenderer.h"

MeshRenderer::MeshRenderer(Shared<Mesh> shape, Color color, Shared<Texture> picture)
    : mesh(std::move(shape)), texture(std::move(picture)) {
    material.color = color;
}

RenderQueue MeshRenderer::Queue() const {
    return blended || material.additive || material.color.a < 1 ? RenderQueue::Blended : RenderQueue::Opaque;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    if (tiling == Vec2(1) && uvOffset == Vec2(0)) return list.Triangles(texture.get(), mesh->vertices, mesh->indices);
    // Works on a copy, because other renderers may be drawing the same mesh with different tiling.
    std::vector<DrawVertex> vertices = mesh->vertices;
    for (DrawVertex& vertex : vertices) vertex.uv = vertex.uv * tiling + uvOffset;
    list.Triangles(texture.get(), vertices, mesh->indices);
}
