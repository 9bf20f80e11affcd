/*
 * Turns the scene into a frame in two steps: renderers fill the draw lists, which are merged into
 * batches, and then the batches are painted. Without screen passes the frame goes through a kept
 * picture, of which only the changed parts are painted again; with passes it goes through scratch
 * targets, and the kept picture is given up. The draw lists are members refilled by each merge, so
 * a merged frame must be painted before the next merge begins. A checked frame also notes which
 * renderer made each command, to name the source of changes the pacing missed.
 */
#include "engine/render/gl/FrameComposer.h"

#include <epoxy/gl.h>

#include "engine/core/Guarded.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

constexpr Color kVoid = Color::Hex(0x0b0908);
// The shade is worked out at the edges of these bands and blended between them.
constexpr int kSkyBands = 12;
// How quickly the horizon's colour gives way above and below it.
constexpr float kHorizonSharpness = 2.5f;

Vec3 ViewerPosition(const Camera* camera) { return camera ? camera->Object()->Position() : Vec3(0); }

Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

Painter::Lighting LightingOf(const RenderList& scene) {
    Painter::Lighting lighting;
    if (const Ref<Environment> environment = Environment::Current())
        lighting.ambient = AsVector(environment->Ambient());
    // Lights beyond the shader's slots are left out.
    for (std::size_t i = 0; i < std::min(scene.lights.size(), lighting.places.size()); ++i) {
        const Light& light = *scene.lights[i];
        // Without this the division below would be by zero. The slot keeps its default, and later
        // lights keep their own index.
        if (light.type == Light::Type::Point && light.range <= 0) continue;
        // The fourth component tells the kinds apart: a range of 4 gives 0.25, while 0 marks a
        // directional light, which FrameDamage takes to reach everywhere.
        lighting.places[i] = light.type == Light::Type::Point ? Vec4(light.Object()->Position(), 1 / light.range)
                                                              : Vec4(-light.Object()->Forward(), 0);
        lighting.colors[i] = AsVector(light.color * light.intensity);
    }
    return lighting;
}

// From pixels to clip space. It drops z, so that a turned element is never cut off.
Mat4 PixelProjection() {
    const Vec2 scale = 2.f / Vec2(Screen::Size());
    // On a screen 1920 wide, x = 960 becomes 960 * 2 / 1920 - 1 = 0, the middle.
    return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

// Whether what the component shows moves only as standing motion does, which the pacing is not told of: it is
// ambient, or an ambient component or tween moves it or its object or one that its object hangs from.
bool Standing(const Component& component) {
    const auto moved = [](const Component& each) {
        return each.ambient || Tween::IsTweeningAmbiently(Ref<const Component>(&each));
    };
    if (moved(component)) return true;
    // A parent's motion carries its children along, so the walk goes up to the root.
    for (const SceneObject* object = component.Object().Get(); object; object = object->Parent().Get()) {
        if (Tween::IsTweeningAmbiently(Ref<const SceneObject>(object))) return true;
        if (std::ranges::any_of(object->ComponentList(), [&](const auto& each) { return moved(*each); })) return true;
    }
    return false;
}

std::vector<Pixel> ReadPixels(Painter& painter, const Texture& target) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(target.Width()) * target.Height());
    painter.Target(&target);
    // Four bytes to a pixel keep each row a multiple of four, so the default packing adds no
    // padding at any width. The target stays bound afterwards.
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

// While a frame is drawn, `checking_` has three states: empty for a plain frame, false to note
// marks and unheard changes, true to compare the pictures as well.
Graphics::FrameCheck FrameComposer::DrawChecked(const Texture* target, bool compare) {
    checking_ = compare;
    check_ = {};
    // Runs on an exception too, so a failed check can't leave later frames in checking mode.
    const ScopeExit done([this] { checking_.reset(); });
    DrawFrame(target);
    for (const FrameDamage::UnheardChange& change : damage_.Unheard()) check_.unheard.push_back(change.area);
    check_.unheardBy = Culprits();
    return check_;
}

std::vector<std::string> FrameComposer::Culprits() const {
    std::vector<std::string> names;
    for (const FrameDamage::UnheardChange& change : damage_.Unheard()) {
        std::string name = change.cause ? change.cause : "something gone";
        if (change.command) {
            // A command that is gone has its number in the last frame's list, a new one in this
            // frame's.
            const auto& drawnBy = change.ofLast ? marks_[change.layer].lastDrawnBy : marks_[change.layer].drawnBy;
            // On the first checked frame there are no earlier marks, and a renderer may have been
            // destroyed since it drew; the name then stays as it is.
            if (const std::size_t at = *change.command; at < drawnBy.size() && drawnBy[at]) {
                const Renderer& renderer = *drawnBy[at];
                name = TypeName(typeid(renderer));
                // Gives the path up to the root, such as "Type on Leaf < Branch < Root".
                for (const SceneObject* object = renderer.Object().Get(); object; object = object->Parent().Get())
                    name += (object == renderer.Object().Get() ? " on " : " < ") + object->name;
            }
        }
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

void FrameComposer::CompareWithWhole(const Merged& merged, Vec2Int size) {
    if (!wholeBeside_ || wholeBeside_->Size() != size) wholeBeside_ = Texture::CreateTarget(size.x, size.y);
    // Painted as the first frame of a screen is, with nothing kept from the last one.
    painter_.Limit(std::nullopt);
    // This also sets the target that the overlays are then painted into.
    DrawWorld(merged, wholeBeside_.get());
    DrawOverlays(merged);
    const std::vector<Pixel> parts = ReadPixels(painter_, *canvas_), whole = ReadPixels(painter_, *wholeBeside_);
    // Starting beyond both ends lets the first differing pixel set both corners. Differences at
    // (3, 5) and (7, 6) give the area {3, 5, 5, 2}.
    Vec2Int low(size), high(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * size.x + x;
            if (parts[at] == whole[at]) continue;
            ++check_.differing;
            low = glm::min(low, Vec2Int(x, y));
            high = glm::max(high, Vec2Int(x, y));
        }
    }
    if (check_.differing > 0) check_.differingArea = {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

void FrameComposer::DrawFrame(const Texture* target) {
    using enum ScreenPass::Stage;
    const Camera* camera = Camera::Main().Get();
    const RenderList scene(ViewerPosition(camera), nullptr);
    // The passes paint the world into screen-sized targets of their own.
    const bool throughScratch = std::ranges::any_of(
        scene.passes, [](const ScreenPass* pass) { return pass->stage == World || pass->stage == Final; });
    // The last argument turns off the leaving out of what overlays hide: the covers are in screen
    // pixels, so they don't fit a target of another size.
    const Merged merged = Merge(scene, camera, throughScratch || !target ? Screen::Size() : target->Size(),
                                !scene.passes.empty() || (target && target->Size() != Screen::Size()));
    if (scene.passes.empty()) {
        DrawDamaged(merged, target);
    } else {
        // These frames bypass the kept picture, so it goes stale. Forgetting makes the first frame
        // without passes count as changed all over.
        damage_.Forget();
        canvasHolds_ = false;
        lastWhole_ = true;
        repainted_ = 1;
        // The stages nest: Final passes take the finished frame, inside which the World passes end
        // before the overlays are laid on top. With a single World pass, the world goes to a
        // scratch target, is blitted to `target`, and the overlays are painted straight onto that.
        ThroughPasses(scene, Final, target, [&](const Texture* frame) {
            ThroughPasses(scene, World, frame, [&](const Texture* world) {
                if (world) return DrawWorld(merged, world);
                // The window has no depth buffer of its own.
                const Shared<Texture> deep = Scratch();
                DrawWorld(merged, deep.get());
                painter_.Copy(deep.get(), nullptr);
            });
            ThroughPasses(scene, Interface, frame, [&](const Texture* overlays) {
                painter_.Target(overlays);
                // Only a target of the overlays' own is cleared. When it is the frame itself, it
                // already holds the world, which a clear would wipe.
                if (overlays != frame) painter_.Clear(Colors::kClear);
                DrawOverlays(merged);
            });
        });
    }
    drawCalls_ = painter_.TakeDrawCalls();
    painter_.Textures().EndFrame();
}

// Say everything changes in two frames running and then settles, with a texture as target. The
// first is painted whole into the picture, the second straight into the target. The third has
// parts but no valid picture, so it is painted whole into the picture again, and from the fourth
// on only parts are painted.
void FrameComposer::DrawDamaged(const Merged& merged, const Texture* target) {
    const Vec2Int size = target ? target->Size() : Screen::Size();
    std::optional<std::vector<PixelRect>> parts;
    if (size == Screen::Size())
        // A checked frame is painted in parts whenever it can be, so that the parts are put to the test.
        parts = damage_.Find(Damage(merged, size), checking_.has_value());
    else
        damage_.Forget();
    // A frame that changes all over after another that did is most likely not the last to: it is painted straight
    // into its target, and the picture is made again once the screen settles. Not into the window, which has no depth
    // buffer: there the picture is made whole and copied.
    const bool straight = !parts && lastWhole_ && target;
    lastWhole_ = !parts;
    if (straight) {
        canvasHolds_ = false;
        repainted_ = 1;
        DrawWorld(merged, target);
        DrawOverlays(merged);
        return;
    }
    if (!canvas_ || canvas_->Size() != size) {
        canvas_ = Texture::CreateTarget(size.x, size.y);
        canvasHolds_ = false;
    }
    // Parts that are present but empty mean that nothing changed: the loop paints nothing and the
    // old picture is copied as it is.
    const bool whole = !parts || !canvasHolds_;
    long painted = 0;
    for (const std::optional<PixelRect>& part :
         whole ? std::vector<std::optional<PixelRect>>{std::nullopt}
               : std::vector<std::optional<PixelRect>>(parts->begin(), parts->end())) {
        painter_.Limit(part);
        DrawWorld(merged, canvas_.get());
        DrawOverlays(merged);
        painted += part ? static_cast<long>(part->width) * part->height : static_cast<long>(size.x) * size.y;
    }
    // The limit stays with the painter, so it is lifted before anything else is painted or copied.
    painter_.Limit(std::nullopt);
    check_.inParts = !whole;
    if (!whole && checking_.value_or(false)) CompareWithWhole(merged, size);
    canvasHolds_ = true;
    // One part of 480 by 270 on a 1920 by 1080 screen gives 129600 / 2073600 = 0.0625.
    repainted_ = static_cast<double>(painted) / (static_cast<double>(size.x) * size.y);
    painter_.Copy(canvas_.get(), target);
}

FrameDamage::Frame FrameComposer::Damage(const Merged& merged, Vec2Int size) {
    // Both counters go into one sum: a capture or a texture write changes it, and FrameDamage then
    // has the whole frame repainted.
    FrameDamage::Frame frame{
        .size = size, .writes = painter_.Textures().Writes() + targetWrites_, .lighting = merged.lighting};
    if (merged.hasWorld) frame.world = merged.projection;
    if (checking_) frame.standingLights = merged.standingLights;
    // Which overlay a cover belongs to shows in which overlays are painted; only where it hides the world counts.
    for (const Painter::Occluder& occluder : merged.occluders) frame.hidden.push_back(occluder.rect);
    const auto marks = [this](std::size_t layer) { return checking_ ? &marks_[layer].standing : nullptr; };
    // The order must match `marks_`, because a change's layer number is used to look up its marks.
    // Solids and blended count as lit, as DrawWorld passes the lighting to just these two.
    frame.layers = {{&solids_, &merged.solids, true, true, merged.projection, marks(0)},
                    {&sky_, &merged.sky, false, false, Mat4(1)},
                    {&blended_, &merged.blended, true, false, merged.projection, marks(2)},
                    {&overlays_, &merged.overlays, false, false, PixelProjection(), marks(3)}};
    return frame;
}

void FrameComposer::Capture(const Texture& target, const Graphics::Filter& filter, const Camera* camera) {
    // A frame may show this target, and its draw commands would look the same although its content
    // changed.
    ++targetWrites_;
    const RenderList scene(ViewerPosition(camera), filter);
    // Refills the same lists that frames use, so a capture must not come between a frame's merge
    // and its painting.
    const Merged merged = Merge(scene, camera, target.Size());
    DrawWorld(merged, &target);
    DrawOverlays(merged);
}

// Leaves the count of target writes alone; Written() reports a blit into a texture that frames
// draw from.
void FrameComposer::Blit(const Texture& source, const Texture* target, const Material* material, Painter::Mode mode) {
    painter_.Target(target);
    list_.Reset(std::nullopt);
    list_.SetMaterial(material);
    // With the identity as projection, a quad from -1 with a size of 2 covers the whole target.
    list_.Quad(&source, {-1, -1, 2, 2}, {0, 0, 1, 1}, Colors::kWhite);
    painter_.Paint(list_, mode, Mat4(1), {});
}

// With passes A, B and C, the drawing goes to a first scratch target, A takes it to a second, B
// back to the first, which is free again by then, and C into the target. Passes keep the scene's
// order.
void FrameComposer::ThroughPasses(const RenderList& scene, ScreenPass::Stage stage, const Texture* target,
                                  const Stage& draw) {
    std::vector<const ScreenPass*> passes = scene.passes;
    std::erase_if(passes, [stage](const ScreenPass* pass) { return pass->stage != stage; });
    if (passes.empty()) return draw(target);

    Shared<Texture> source = Scratch();
    draw(source.get());
    for (const ScreenPass* pass : std::span(passes).first(passes.size() - 1)) {
        const Shared<Texture> next = Scratch();
        Blit(*source, next.get(), &pass->material, Painter::Mode::Replace);
        source = next;
    }
    // The interface is laid over the world already in the target; the other stages hold the full
    // picture and replace it.
    Blit(*source, target, &passes.back()->material,
         stage == ScreenPass::Stage::Interface ? Painter::Mode::Overlay : Painter::Mode::Replace);
}

FrameComposer::Merged FrameComposer::Merge(const RenderList& scene, const Camera* camera, Vec2 worldSize, bool whole) {
    Merged merged;
    if (camera) {
        merged.hasWorld = true;
        merged.projection = camera->ViewProjection(worldSize.x / worldSize.y);
        // The distance between two points one pixel apart at depth 1, which is nearly the angle of
        // a pixel.
        const float pixelAngle = glm::distance(camera->ScreenToWorld(Vec2(0), 1), camera->ScreenToWorld(Vec2(0, 1), 1));
        const DrawList::View view{camera->Object()->Position(), camera->Object()->Rotation(), pixelAngle};
        merged.lighting = LightingOf(scene);
        if (checking_) {
            for (std::size_t i = 0; i < std::min(scene.lights.size(), merged.standingLights.size()); ++i)
                merged.standingLights[i] = Standing(*scene.lights[i]);
        }
        Collect(solids_, scene.opaque, view, marks_[0]);
        Collect(blended_, scene.blended, view, marks_[2]);
    }
    // Collected before the world is merged, because the covers that hide parts of the world are
    // found in this list. Overlays are drawn without a camera too.
    Collect(overlays_, scene.overlays, std::nullopt, marks_[3]);
    if (!whole) merged.occluders = painter_.Occluders(overlays_);
    // Every glyph that the lists need is drawn into its page by now, so each page is written once.
    if (camera) {
        merged.solids = painter_.Merge(solids_, Painter::Mode::Solid, merged.projection, merged.occluders);
        if (const Ref<Environment> environment = Environment::Current())
            MergeSky(environment->skybox, *camera, worldSize, merged);
        merged.blended = painter_.Merge(blended_, Painter::Mode::Blended, merged.projection, merged.occluders);
    }
    merged.overlays = painter_.Merge(overlays_, Painter::Mode::Overlay, PixelProjection(), merged.occluders);
    return merged;
}

// Builds the backdrop as a grid in clip space, so it needs no projection and always fills the
// target.
void FrameComposer::MergeSky(const Skybox& sky, const Camera& camera, Vec2 worldSize, Merged& merged) {
    // The picture covers the screen and keeps its proportions.
    Rect uv{0, 0, 1, 1};
    if (sky.picture) {
        const Vec2 ratio = worldSize / sky.picture->PixelSize();
        // A square picture of 1024 on a target of 1920 by 1080 has ratios of 1.875 and about
        // 1.055. Divided by the larger they are 1 and 0.5625, so the full width shows and the
        // middle 56% of the height.
        const Vec2 half = sky.picture->Uv().Size() * ratio / std::max(ratio.x, ratio.y) / 2.f;
        uv = Rect::FromCorners(sky.picture->Uv().Center() - half, sky.picture->Uv().Center() + half);
    }
    Mesh dome;
    dome.AddGrid({1, kSkyBands}, [&](Vec2Int at) {
        const Vec2 t = Vec2(at) / Vec2(1, kSkyBands);
        // Taken at the middle of the width, so each row has a single shade.
        const float gaze = camera.ScreenPointToRay(Vec2(0.5f, t.y) * Vec2(Screen::Size())).direction.y;
        // A ray with an upward part of 0.2 gives 0.2 * 2.5 = 0.5, half way from the horizon to the
        // zenith.
        const Color shade = Lerp(sky.horizon, gaze > 0 ? sky.zenith : sky.ground, std::abs(gaze) * kHorizonSharpness);
        // A depth of 1 lies on the far plane, behind the solids.
        return DrawVertex{Vec3(t * 2.f - 1.f, 1), uv.Min() + uv.Size() * t, sky.picture ? Colors::kWhite : shade};
    });
    sky_.Reset(std::nullopt);
    sky_.Triangles(sky.picture ? sky.picture->texture.get() : nullptr, dome.vertices, dome.indices);
    merged.sky = painter_.Merge(sky_, Painter::Mode::Backdrop, Mat4(1));
}

void FrameComposer::DrawWorld(const Merged& merged, const Texture* target) {
    painter_.Target(target);
    // Comes before the early return, so overlays have a plain background even without a camera.
    painter_.Clear(kVoid);
    if (!merged.hasWorld) return;
    painter_.Occlude(merged.occluders);
    painter_.Paint(solids_, merged.solids, Painter::Mode::Solid, merged.projection, merged.lighting);
    painter_.Paint(sky_, merged.sky, Painter::Mode::Backdrop, Mat4(1), {});
    // Comes after the solids and the sky, since blending needs what lies behind to be there
    // already.
    painter_.Paint(blended_, merged.blended, Painter::Mode::Blended, merged.projection, merged.lighting);
}

// Paints into the target set last, so DrawWorld or a call to Target must come first.
void FrameComposer::DrawOverlays(const Merged& merged) {
    painter_.Paint(overlays_, merged.overlays, Painter::Mode::Overlay, PixelProjection(), {});
}

void FrameComposer::Collect(DrawList& list, const std::vector<Renderer*>& renderers, std::optional<DrawList::View> view,
                            Marks& marks) {
    list.Reset(view);
    if (checking_) {
        marks.standing.clear();
        // Moves this list aside before it is refilled, so that a command that has gone can still
        // be traced to its renderer.
        marks.lastDrawnBy = std::exchange(marks.drawnBy, {});
    }
    for (Renderer* renderer : renderers) {
        // Without a view the renderer places its vertices in pixels itself, so no object transform
        // is applied.
        list.SetTransform(view ? renderer->Object()->WorldMatrix() : Mat4(1));
        list.SetMaterial(&renderer->material);
        // One failing renderer is logged and the rest still draw. Commands it added before failing
        // stay in the list and are marked below.
        try {
            renderer->Draw(list);
        } catch (...) {
            LogCurrentException(TypeName(typeid(*renderer)));
        }
        if (!checking_) continue;
        // Resizing fills only the new entries: if the list grew from 3 commands to 5, entries 3
        // and 4 get this renderer's value, and the index stays the command's number.
        marks.standing.resize(list.Commands().size(), Standing(*renderer));
        marks.drawnBy.resize(list.Commands().size(), Ref<Renderer>(renderer));
    }
}

// The caller must keep the returned Shared for as long as it uses the target, because a raw
// pointer doesn't reserve it.
Shared<Texture> FrameComposer::Scratch() {
    std::erase_if(scratch_, [](const Shared<Texture>& each) { return each->Size() != Screen::Size(); });
    // A count of 1 means that only this list holds the target.
    const auto free = std::ranges::find(scratch_, 1, &Shared<Texture>::use_count);
    return free != scratch_.end() ? *free
                                  : scratch_.emplace_back(Texture::CreateTarget(Screen::Width(), Screen::Height()));
}
