#pragma once
// A dashed line from one object to another, or to the spot on the desk under the pointer. It owns its line object.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

class LineRenderer;
class SceneObject;

class Indicator {
public:
    explicit Indicator(float width, const Ref<SceneObject>& parent = nullptr);
    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;
    ~Indicator() { Release(); }

    void SetColor(Color color);
    // Shown at first.
    void SetArrowHead(bool shown);
    // The dashes travel at first.
    void SetScrolling(bool scrolling);
    void FixSourcePoint(Ref<SceneObject> anchor) { sourcePoint = std::move(anchor); }
    void FixTargetPoint(Ref<SceneObject> anchor) { targetPoint = std::move(anchor); }
    void SetActive(bool active);
    // Redraws the line. Call it every frame in which the line should follow its ends.
    void Update();
    void Release();

    // Without a source nothing is drawn; without a target the line follows the pointer.
    Ref<SceneObject> sourcePoint;
    Ref<SceneObject> targetPoint;

private:
    Ref<LineRenderer> lineRenderer_;
};
