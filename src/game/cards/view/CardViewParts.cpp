/*
 * Builds the object tree of a card, fills it and moves its badges between the layouts for hand and
 * board. The constructor nests view, body and sheet, and hangs the face and the back on the sheet;
 * the face is scaled so that its children can be placed in CardFace's lengths. Show writes texts,
 * badge visibility and the heart's fill, while Arrange handles places and sizes, so a change of
 * layout needs both.
 */
#include "game/cards/view/CardViewParts.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/view/CardView.h"
#include "game/effects/widgets/Theme.h"

namespace {

constexpr Vec2 kCardSize{CardView::kWidth, CardView::kLength};
// Taken from the width alone. The height fits only while CardFace::kSize has the same proportions
// as 0.14 by 0.196, which is 5 to 7.
constexpr float kUnitsPerPixel = CardView::kWidth / CardFace::kSize.x;
constexpr float kCornerRadius = 0.008f;
constexpr Color kEdgeColor = Color::Hex(0xb5a482);
constexpr Color kOutlineColor = Color::Hex(0xffe08a);
// The lamp barely reaches a face, so that a card far from it can still be read.
constexpr float kFaceLighting = 0.2f;
// The board is seen at a slant, which would flatten its numbers.
constexpr float kBoardNumberStretch = 1.25f;

Ref<SpriteRenderer> AddLayer(const Ref<SceneObject>& parent, std::string name, Shared<Sprite> picture,
                             CardFace::Box box) {
    return AddFaceSprite(parent->CreateChild(std::move(name), Vec3(box.centre, 0)), std::move(picture), box.size);
}

// The name picks the picture as well as naming the child. Lighting is set to 0 after AddLayer,
// which has just given it the face's 0.2. The outline stays hidden until it is switched on.
Ref<SpriteRenderer> AddOutline(const Ref<SceneObject>& face, const std::string& name) {
    const auto outline = AddLayer(face, name, CardFace::Picture(name), {Vec2(0), CardFace::kOutlineSize});
    outline->material.lighting = 0;
    outline->Object()->SetActive(false);
    return outline;
}

CardViewParts::Badge AddViewBadge(const Ref<SceneObject>& face, CardFace::Badge kind) {
    const CardFace::BadgeLook& look = CardFace::LookOf(kind);
    const Vec2 size(CardFace::kUnit);
    const auto object = face->CreateChild(look.picture);
    const auto picture = CardFace::Picture(look.picture);
    // A heart is two copies of one picture. This one keeps the empty tint and stays whole, while
    // Show lowers the fill of the other: at a share of 0.25 the remaining three quarters show the
    // tint. Only the upper copy is kept in the badge, so only that one flashes.
    if (kind == CardFace::kHealth) AddFaceSprite(object, picture, size)->color = CardFace::kEmptyHeart;
    const CardViewParts::Badge badge{
        object, AddFaceSprite(object, picture, size),
        AddFaceText(object, "Number", {Vec2(0, 2), CardFace::kNumberBox}, CardFace::NumberStyle(kind))};
    badge.number->color = look.numberColor;
    object->SetActive(false);
    return badge;
}

// Badge pictures are built kUnit wide, so the scale is the wanted size over kUnit: a spot twice
// that size gives 2. A duration of 0 sets the values directly, without tweens.
void MoveTo(const Ref<SceneObject>& object, CardFace::Spot spot, float duration) {
    const Vec3 position(spot.centre, 0);
    const float scale = spot.size / CardFace::kUnit;
    if (duration > 0) {
        TweenLocalMove(object, position, duration);
        TweenScale(object, scale, duration);
    } else {
        object->SetLocalPosition(position);
        object->SetLocalScale(scale);
    }
}

void Fill(WorldText& text, const std::string& content, CardFace::Box box) {
    text.SetText(content);
    text.boxSize = box.size;
    text.Object()->SetLocalPosition(Vec3(box.centre, 0));
}

} // namespace

Ref<SpriteRenderer> AddFaceSprite(const Ref<SceneObject>& object, Shared<Sprite> picture, Vec2 size) {
    const auto renderer = object->Add<SpriteRenderer>(std::move(picture), size);
    // Each picture is seen from its own side only, so the front does not show through on the
    // underside, which has its own.
    renderer->oneSided = true;
    renderer->material.lighting = kFaceLighting;
    return renderer;
}

Ref<WorldText> AddFaceText(const Ref<SceneObject>& parent, std::string name, CardFace::Box box,
                           const TextStyle& style) {
    const auto object = parent->CreateChild(std::move(name), Vec3(box.centre, 0));
    const auto text = object->Add<WorldText>("", box.size, style, Palette::kInk);
    text->material.lighting = 0;
    return text;
}

CardViewParts::CardViewParts(const Ref<SceneObject>& view) {
    // Built once and shared by all cards. It is a hundredth smaller than the pictures, 0.1386
    // against 0.14 in width, so its rim stays within theirs.
    static const auto slab = Mesh::RoundedSlab(kCardSize * 0.99f, CardView::kThickness, kCornerRadius);
    const CardFace::Box whole{Vec2(0), CardFace::kSize};

    view->Add<SortingGroup>();
    animator = view->Add<Animator>();
    body = view->CreateChild("Body");
    const auto sheet = body->CreateChild("Sheet", kUp * CardView::kThickness);
    // The quarter turn lays the sheet flat: its y points to the view's +z and its z points down.
    // The face is thus at y = 0.003, and a child moved along kForward by the thickness lies at y =
    // 0.
    sheet->SetLocalRotation(Euler(90, 0, 0));
    edge = sheet->Add<MeshRenderer>(slab, kEdgeColor);
    shadow = sheet->Add<BlobShadow>(kCardSize);

    const auto underside = sheet->CreateChild("Back", kForward * CardView::kThickness);
    // Turned half round to look away from the face. Being one-sided, the picture could not be seen
    // from below without this.
    underside->SetLocalRotation(Euler(0, 180, 0));
    back = AddFaceSprite(underside, nullptr, kCardSize);

    face = sheet->CreateChild("Face");
    face->SetLocalScale(kUnitsPerPixel);
    outline = AddOutline(face, "Outline");
    outline->color = kOutlineColor;
    dottedOutline = AddOutline(face, "OutlineDotted");
    front = AddLayer(face, "Front", nullptr, whole);
    art = AddLayer(face, "Art", nullptr, CardFace::kArt);
    name = AddFaceText(face, "Name", CardFace::kName, CardFace::kNameStyle);
    rules = AddFaceText(face, "Rules", CardFace::kRules, CardFace::kRulesStyle);
    // The layers on the face share the plane z = 0, so depth cannot order them. The overlays are
    // made after the art and before the badges, in keeping with their place between picture and
    // numbers.
    overlays = face->CreateChild("Overlays");
    // Cancels the face's scale, so that effects placed here are measured in world units.
    overlays->SetLocalScale(1 / kUnitsPerPixel);
    icons = face->CreateChild("Icons")->Add<CardIconRenderer>();
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        badges[kind] = AddViewBadge(face, static_cast<CardFace::Badge>(kind));
    }
    // Needs the icons and all badges, so it comes last. The card starts in the hand layout without
    // a visible move.
    Arrange(false, 0);
}

void CardViewParts::Show(const CardFace::Content& content, bool onBoard) const {
    name->SetStyle(onBoard ? CardFace::kBoardNameStyle : CardFace::kNameStyle);
    // Without a sun number its badge is hidden, and the name takes the wider box.
    Fill(*name, content.name, content.numbers[CardFace::kSun] ? CardFace::kName : CardFace::kWideName);
    // Only creatures lose their rules on the board; other cards keep them there.
    Fill(*rules, onBoard && content.isCreature ? "" : content.rules,
         content.isCreature ? CardFace::kCreatureRules : CardFace::kRules);
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        const auto& number = content.numbers[kind];
        // A missing number hides its badge, and the range badge is hidden on the board even when
        // it has one.
        badges[kind].object->SetActive(number && !(onBoard && kind == CardFace::kRange));
        badges[kind].number->SetText(number.value_or(""));
    }
    // Without a share the heart keeps the fill it had.
    if (content.healthShare) badges[CardFace::kHealth].picture->material.fill = *content.healthShare;
}

void CardViewParts::Arrange(bool onBoard, float duration) const {
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        const CardFace::BadgeLook& look = CardFace::LookOf(static_cast<CardFace::Badge>(kind));
        MoveTo(badges[kind].object, onBoard ? look.onBoard : look.inHand, duration);
        // The stretch is on the number alone, so the badge picture keeps its shape. It multiplies
        // the badge's own scale: a badge at 2 shows its number 2.5 high. It applies at once, even
        // while the badge still glides.
        badges[kind].number->Object()->SetLocalScale({1, onBoard ? kBoardNumberStretch : 1, 1});
    }
    MoveTo(icons->Object(), onBoard ? CardFace::kFirstIconOnBoard : CardFace::kFirstIcon, duration);
}

// Hidden badges are included, so one that appears later already has the sheen of the rest.
std::vector<Ref<SpriteRenderer>> CardViewParts::Glowing() const {
    std::vector renderers{art, front};
    for (const Badge& badge : badges) renderers.push_back(badge.picture);
    return renderers;
}
