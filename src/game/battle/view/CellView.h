#pragma once
// The look of one cell: its ground, cover, highlight line and range arrow, which are children of its object.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/services/definitions/GameEnums.h"

class Animator;
class GridCoverView;
class SpriteRenderer;
struct GridCover;

class CellView final : public Component {
public:
    static Ref<CellView> Build(const Ref<SceneObject>& cell, Vec2 size);

    void Paint(GridType type, bool isWater);
    void ShowCover(const GridCover& cover);

    void ShowLine(bool shown);
    bool IsLineShown() const;
    void SetLineEmission(Color color);
    // "Enter" or "IDLE"; only while the line is shown.
    void PlayLineAnimation(const std::string& name);

    void ShowArrow(bool shown, int direction);
    bool IsArrowShown() const;

private:
    Ref<SpriteRenderer> ground_;
    Ref<GridCoverView> cover_;
    Ref<SpriteRenderer> line_;
    Ref<Animator> lineAnimator_;
    Ref<SceneObject> arrow_;
};
