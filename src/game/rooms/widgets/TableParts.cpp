/*
 * Makes the flat pictures and captions that lie on the table. Flat supplies the turned object on
 * which Picture and Caption build, Tag puts a dark panel behind a caption, and PriceTag places an
 * empty tag by a thing's near edge.
 */
#include "game/rooms/widgets/TableParts.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/effects/widgets/Theme.h"

namespace TableParts {
namespace {
constexpr float kSkinPixelsPerUnit = 1500;
constexpr float kTagHeight = 0.034f;
constexpr TextStyle kCaptionStyle{.size = 0.021f, .wrap = false, .outlineWidth = 0.07f, .outlineColor = Palette::kInk};
} // namespace

Ref<SceneObject> Flat(const Ref<SceneObject>& parent, std::string name, Vec3 position) {
    const auto object = parent->CreateChild(std::move(name), position);
    // A quarter turn about x lays the object's upright xy plane on the table.
    object->SetLocalRotation(Euler(90, 0, 0));
    return object;
}

Shared<Sprite> Skin(const std::string& picture) {
    const auto shipped = Sprite::Load("Image/UI/" + picture);
    if (!shipped) return nullptr;
    // The pixel density is changed on a copy, so the loaded sprite keeps its own. A picture that
    // fails to load gives null.
    const auto skin = MakeShared<Sprite>(*shipped);
    skin->pixelsPerUnit = kSkinPixelsPerUnit;
    return skin;
}

Ref<SpriteRenderer> Picture(const Ref<SceneObject>& parent, const std::string& asset, Vec3 position, Vec2 size,
                            int order) {
    // An empty asset name gives a renderer without a sprite, to be filled in later.
    return Flat(parent, "Picture", position)
        ->Add<SpriteRenderer>(asset.empty() ? nullptr : Sprite::Load(asset), size, order);
}

Ref<WorldText> Caption(const Ref<SceneObject>& parent, std::string text, Vec3 position) {
    const auto caption =
        Flat(parent, "Caption", position)->Add<WorldText>(std::move(text), Vec2(0), kCaptionStyle, Palette::kPaper, 1);
    // Without lighting the text stays readable when the scene is dark.
    caption->material.lighting = 0;
    return caption;
}

Ref<WorldText> Tag(const Ref<SceneObject>& parent, std::string text, Vec3 position, float width) {
    const auto caption = Caption(parent, std::move(text), position);
    caption->Object()->Add<SortingGroup>();
    // The panel has a fixed width and does not grow with the text.
    caption->Object()->Add<SpriteRenderer>(Skin("PanelDark"), Vec2(width, kTagHeight))->sliced = true;
    return caption;
}

Ref<WorldText> PriceTag(const Ref<SceneObject>& thing, float length) {
    constexpr float kWidth = 0.082f, kGap = 0.02f;
    // For a thing 0.2 long, z is -0.1 - 0.02 = -0.12, which puts the tag's centre 0.02 beyond the
    // edge.
    return Tag(thing, "", {0, 0.002f, -length / 2 - kGap}, kWidth);
}

} // namespace TableParts
