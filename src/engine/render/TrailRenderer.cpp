/*
 * Keeps timestamped marks of where the object has been, expires them from the old end even while
 * not emitting, and draws the rest as one ribbon.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

TrailRenderer::TrailRenderer() {
    material.lighting = 0;
    joinsGroup = false;
}

void TrailRenderer::LateUpdate() {
    while (!marks_.empty() && Time::Now() - marks_.front().time >= lifetime) marks_.pop_front();
    const Vec3 position = Object()->Position();
    if (!emitting || Time::Delta() == 0) return;
    // A resting object adds no mark.
    if (marks_.empty() || marks_.back().position != position) marks_.push_back({position, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<RibbonPoint> points;
    for (const Mark& mark : marks_) {
        // At a lifetime of 0.3, a mark 0.1 seconds old has 2/3 left.
        const float left = InverseLerp(lifetime, 0, static_cast<float>(Time::Now() - mark.time));
        points.push_back({mark.position, width * left, left});
    }
    DrawRibbon(list, points);
}
