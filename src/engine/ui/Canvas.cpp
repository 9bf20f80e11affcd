/*
 * Fits canvases to the window, converts between pixels, canvas units and world points, and paints
 * a canvas's tree. Root canvases put themselves in a shared list while enabled, and a change of
 * window size reaches them through it; a canvas attached inside another keeps no rectangle and is
 * left out of the fitting. Drawing first gathers the group alpha from above the canvas, then walks
 * down its tree, leaving out inner canvases, which are renderers of their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPicking.h"

namespace {

std::vector<const Canvas*> windowCanvases;

// Paints one canvas's tree, leaving out the canvases inside it.
class TreePainter {
public:
    TreePainter(DrawList& list, const Canvas& canvas) : list_(list), canvas_(canvas) {
        toScreen_[0][0] = toScreen_[1][1] = Canvas::Scale();
    }

    // An object's own graphics come before its children, so children land on top. The early
    // returns stand before the clip is pushed, which keeps pushes and pops paired.
    void Paint(const SceneObject& object, float alpha, Rect visible) {
        if (!object.IsActiveSelf()) return;
        if (const Canvas* inner = EnabledOn<Canvas>(object); inner && inner != &canvas_) return;
        if (const auto* group = EnabledOn<CanvasGroup>(object)) alpha *= group->alpha;
        if (alpha <= 0) return;

        const auto* mask = EnabledOn<RectMask>(object);
        if (mask) {
            visible = mask->GetRect()->CanvasRect();
            // Clips are in window pixels, while `visible` stays in canvas units for the test
            // below.
            list_.PushClip(
                Rect::FromCorners(Canvas::CanvasToScreen(visible.Min()), Canvas::CanvasToScreen(visible.Max())));
        }
        for (const auto& component : object.ComponentList()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // This skips the one graphic and not its children, which may lie outside their
            // parent's rectangle and are tested themselves.
            if (!graphic || !graphic->IsEnabled() || IsFarOutside(graphic->GetRect()->CanvasRect(), visible)) continue;
            list_.SetTransform(toScreen_ * object.WorldMatrix());
            graphic->Paint(list_, graphic->tint.WithAlpha(graphic->tint.a * alpha));
        }
        for (const auto& child : object.ChildList()) Paint(*child, alpha, visible);
        if (mask) list_.PopClip();
    }

private:
    // With a margin, because text may run over its rectangle.
    static bool IsFarOutside(Rect rect, Rect visible) {
        constexpr float kMargin = 40;
        // Each axis gives the gap between the rectangles, negative where they overlap. With
        // `visible` ending at x = 800, a rectangle starting at 830 is still painted and one
        // starting at 850 is not.
        return glm::any(
            glm::greaterThan(glm::max(rect.Min() - visible.Max(), visible.Min() - rect.Max()), Vec2(kMargin)));
    }

    DrawList& list_;
    const Canvas& canvas_;
    Mat4 toScreen_{1};
};

} // namespace

Ref<Canvas> Canvas::Create(std::string name, int sortOrder, const Ref<SceneObject>& parent) {
    // The canvas is added before the object gets its parent, so OnAttached finds no canvas above
    // and makes it a root even when `parent` is inside one. The fit comes last because it has to
    // cancel the parent's transform.
    const Ref<SceneObject> object = RectTransform::Create(std::move(name), nullptr)->Object();
    const Ref<Canvas> canvas = object->Add<Canvas>(sortOrder);
    object->SetParent(parent);
    canvas->FitToWindow(Size());
    return canvas;
}

float Canvas::Scale() {
    // The smaller ratio wins, so neither axis falls below the reference: a 1600 x 1200 window
    // gives min(2, 2.67) = 2 and a canvas of 800 x 600. The floor of one pixel keeps the scale
    // above zero, since other methods divide by it.
    const Vec2 scales = Vec2(glm::max(Screen::Size(), Vec2Int(1))) / kReferenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() { return Vec2(Screen::Size()) / Scale(); }

Vec2 Canvas::PointerPosition() { return ScreenToCanvas(Input::MousePosition()); }

CanvasProjection::CanvasProjection() : scale_(Canvas::Scale()) {
    if (const Ref<Camera> camera = Camera::Main()) {
        screen_.emplace(camera->Projection());
        nearPlane_ = camera->nearPlane;
    }
}

Vec2 CanvasProjection::operator()(Vec3 worldPoint) const {
    // Without a main camera, the centre of the canvas stands in for every point.
    return screen_ ? Vec2((*screen_)(worldPoint)) / scale_ : Canvas::Size() / 2.f;
}

std::optional<Vec2> CanvasProjection::Seen(Vec3 worldPoint) const {
    if (!screen_) return Canvas::Size() / 2.f;
    const Vec3 point = (*screen_)(worldPoint);
    if (point.z < nearPlane_) return std::nullopt;
    return Vec2(point) / scale_;
}

Vec2 Canvas::WorldToCanvas(Vec3 worldPoint) { return WorldProjection()(worldPoint); }

Vec2 Canvas::PositionOf(const Ref<SceneObject>& object) {
    return object->GetInParent<Canvas>() ? Vec2(object->Position()) : WorldToCanvas(object->Position());
}

void Canvas::FitAllToWindow() {
    const Vec2 size = Size();
    for (const Canvas* canvas : windowCanvases) canvas->FitToWindow(size);
}

void Canvas::FitToWindow(Vec2 size) const {
    SceneObject& object = *Object();
    const bool fixed = fixedSize.x > 0 && fixedSize.y > 0;
    rect_->SetSize(fixed ? fixedSize : size);
    // A fixed canvas keeps its layout size and is scaled to the window: 800 x 800 units over an
    // 800 x 450 window stretch by (1, 0.5625).
    const Vec3 stretch = fixed ? Vec3(size / fixedSize, 1) : Vec3(1);
    if (fixed) object.SetLocalScale(stretch);
    // Whatever owns a canvas may move about the world; the canvas stays where the window is.
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return;
    Mat4 inPlace(1);
    inPlace[0][0] = stretch.x;
    inPlace[1][1] = stretch.y;
    // Nothing is written when the canvas already stands at the origin with the wanted scale.
    if (object.WorldMatrix() == inPlace) return;
    const Vec3 parentScale = parent->WorldScale();
    // A parent flattened on some axis would make this divide by zero, so the scale is then left
    // alone.
    if (parentScale.x * parentScale.y * parentScale.z != 0) object.SetLocalScale(stretch / parentScale);
    object.SetRotation(kNoRotation);
    object.SetPosition(Vec3(0));
}

void Canvas::OnAttached() {
    const Ref<SceneObject> parent = Object()->Parent();
    if (parent && parent->GetInParent<Canvas>()) return;
    rect_ = RectOf(Object());
    rect_->ignoreLayout = true;
    rect_->Place(At(Anchor::kBottomLeft, Vec2(0), Size()));
}

void Canvas::OnEnable() {
    // OnAttached must have run by now. With no rectangle there is nothing to fit, and FitToWindow
    // would follow an empty reference.
    if (!rect_) return;
    windowCanvases.push_back(this);
    FitToWindow(Size());
}

void Canvas::OnDisable() { std::erase(windowCanvases, this); }

void Canvas::Draw(DrawList& list) {
    // A canvas lifted out of another still fades with the groups above it, though it escapes their
    // masks. The group on its own object is left to Paint, or it would count twice.
    float alpha = 1;
    for (auto above = Object()->Parent(); above; above = above->Parent()) {
        if (const auto* group = EnabledOn<CanvasGroup>(*above)) alpha *= group->alpha;
    }
    TreePainter(list, *this).Paint(*Object(), alpha, Rect::FromCorners(Vec2(0), Size()));
}
