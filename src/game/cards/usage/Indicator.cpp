/*
 * Builds and drives a dashed line with an arrow head. The constructor creates a scene object with
 * a LineRenderer and sizes the dashes, gaps and head as multiples of the line width. Update then
 * rewrites both end points from the source and from the target or the pointer. Release drops both
 * ends and the line object, after which the setters and Update do nothing.
 */
#include "game/cards/usage/Indicator.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kPointerReach = 10;
constexpr float kPointerLift = 0.02f;
constexpr float kScrollSpeed = 0.04f;
// In line widths.
constexpr float kDash = 3;
constexpr float kGap = 1.8f;
constexpr float kArrowHead = 3.6f;

Vec3 SpotUnderPointer() {
    const RaycastHit hit = Physics::RaycastPointer(Layer::Desktop, kPointerReach);
    // A ray that hits nothing within reach puts the end at the origin. A hit is raised a little so
    // that the line ends just above the surface.
    return hit ? hit.point + kUp * kPointerLift : Vec3(0);
}

} // namespace

Indicator::Indicator(float width, const Ref<SceneObject>& parent)
    : lineRenderer_(SceneObject::Create("Indicator", parent)->Add<LineRenderer>()) {
    // With the width 0.009 that TwoStepUsage passes, dashes are 0.027 long, gaps 0.0162 and the
    // head 0.0324.
    lineRenderer_->width = width;
    lineRenderer_->dashLength = width * kDash;
    lineRenderer_->gapLength = width * kGap;
    lineRenderer_->scrollSpeed = kScrollSpeed;
    lineRenderer_->sortingOrder = SortingOrders::kEffect;
    lineRenderer_->joinsGroup = false;
    // The dashes creep along slowly while the arrow waits for the player.
    lineRenderer_->ambient = true;
    // Must come after the width is set, because the head size is computed from it.
    SetArrowHead(true);
}

void Indicator::SetColor(Color color) {
    if (lineRenderer_) lineRenderer_->material.color = color;
}

void Indicator::SetArrowHead(bool shown) {
    if (lineRenderer_) lineRenderer_->arrowSize = shown ? lineRenderer_->width * kArrowHead : 0;
}

void Indicator::SetScrolling(bool scrolling) {
    if (lineRenderer_) lineRenderer_->scrollSpeed = scrolling ? kScrollSpeed : 0;
}

void Indicator::SetActive(bool active) {
    if (lineRenderer_) lineRenderer_->Object()->SetActive(active);
}

void Indicator::Update() {
    if (!lineRenderer_ || !sourcePoint) return;
    lineRenderer_->points = {sourcePoint->Position(), targetPoint ? targetPoint->Position() : SpotUnderPointer()};
}

void Indicator::Release() {
    // The destructor calls this too, so a second run has to find nothing left to destroy.
    sourcePoint = targetPoint = nullptr;
    if (lineRenderer_) lineRenderer_->Object()->Destroy();
    lineRenderer_ = nullptr;
}
