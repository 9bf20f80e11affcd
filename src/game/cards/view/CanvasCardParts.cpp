/*
 * Builds a card from canvas images and texts and fills it with content. The constructor creates
 * the whole tree once under a body and a face; Show then swaps texts and badges in place. FitInto
 * scales the face as a whole, and ArrangeAsOnBoard moves the badges to their places for the board.
 */
#include "game/cards/view/CanvasCardParts.h"

#include "game/effects/widgets/Theme.h"

namespace {

// The card covers 192 x 272 of the shadow's 256 x 336 pixels.
constexpr CardFace::Box kShadow{{10, -14}, {CardFace::kSize.x * 256 / 192, CardFace::kSize.y * 336 / 272}};
// Shares its centre with the art, so the lock sits in the middle of the picture.
constexpr CardFace::Box kLock{CardFace::kArt.centre, {190, 190}};
constexpr Color kHighlightColor = Color::Hex(0xffd04a);

Ref<SceneObject> AddBox(const Ref<SceneObject>& parent, std::string name, CardFace::Box box) {
    return RectTransform::Create(std::move(name), parent, At(box.centre, box.size))->Object();
}

Ref<SceneObject> AddSpot(const Ref<SceneObject>& parent, std::string name, CardFace::Spot spot) {
    // The box is always kUnit square and its scale gives the real size, so children are laid out
    // in kUnit coordinates whatever the spot. A spot half as large as kUnit gets the scale 0.5.
    const auto object = AddBox(parent, std::move(name), {spot.centre, Vec2(CardFace::kUnit)});
    object->SetLocalScale(spot.size / CardFace::kUnit);
    return object;
}

CanvasCardParts::Badge AddBadge(const Ref<SceneObject>& face, CardFace::Badge kind) {
    const CardFace::BadgeLook& look = CardFace::LookOf(kind);
    const CardFace::Box whole{Vec2(0), Vec2(CardFace::kUnit)};
    const auto object = AddSpot(face, look.picture, look.inHand);
    const auto picture = CardFace::Picture(look.picture);
    // A second, tinted copy of the heart stays whole behind the Picture, which is filled from the
    // bottom. At a health share of 0.25 the upper three quarters show this copy.
    if (kind == CardFace::kHealth) AddCanvasImage(object, "Empty", picture, whole)->color = CardFace::kEmptyHeart;
    const CanvasCardParts::Badge badge{
        object, AddCanvasImage(object, "Picture", picture, whole),
        AddCanvasText(object, "Number", {Vec2(0, 2), CardFace::kNumberBox}, CardFace::NumberStyle(kind))};
    badge.picture->fillMethod = FillMethod::FromBottom;
    // Replaces the ink colour that AddCanvasText gave the number.
    badge.number->color = look.numberColor;
    return badge;
}

void FillText(Text& text, const std::string& content, CardFace::Box box) {
    text.SetText(content);
    // The text is placed anew only when the size changes. The centre is not compared, so two boxes
    // used for the same text must differ in size to be told apart.
    if (text.GetRect()->Size() != box.size) text.GetRect()->Place(At(box.centre, box.size));
}

} // namespace

Ref<UiImage> AddCanvasImage(const Ref<SceneObject>& parent, std::string name, Shared<Sprite> picture,
                            CardFace::Box box) {
    const auto image = AddBox(parent, std::move(name), box)->Add<UiImage>(std::move(picture));
    // Pictures do not catch the pointer, so it reaches what lies behind them.
    image->raycastTarget = false;
    return image;
}

Ref<Text> AddCanvasText(const Ref<SceneObject>& parent, std::string name, CardFace::Box box, const TextStyle& style) {
    const auto text = AddBox(parent, std::move(name), box)->Add<Text>("", style);
    text->color = Palette::kInk;
    return text;
}

CanvasCardParts::CanvasCardParts(const Ref<SceneObject>& card) {
    const CardFace::Box whole{Vec2(0), CardFace::kSize};
    body = RectTransform::Create("Body", card)->Object();
    face = AddBox(body, "Face", whole);
    AddCanvasImage(face, "Shadow", CardFace::Picture("Shadow"), kShadow);
    highlight = AddCanvasImage(face, "Highlight", CardFace::Picture("Outline"), {Vec2(0), CardFace::kOutlineSize});
    highlight->color = kHighlightColor;
    // Front and art start without a picture, and Show does not set one.
    front = AddCanvasImage(face, "Front", nullptr, whole);
    art = AddCanvasImage(face, "Art", nullptr, CardFace::kArt);
    name = AddCanvasText(face, "Name", CardFace::kName, CardFace::kNameStyle);
    rules = AddCanvasText(face, "Rules", CardFace::kRules, CardFace::kRulesStyle);
    icons = AddSpot(face, "Icons", CardFace::kFirstIcon)->Add<CardIconRendererUI>();
    // The loop value serves both as index and as badge kind, so the kinds must run from 0 without
    // gaps up to kBadgeCount.
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        badges[kind] = AddBadge(face, static_cast<CardFace::Badge>(kind));
    }
    lock = AddCanvasImage(face, "Lock", Sprite::Load("Image/UI/Lock"), kLock);
    // Show does not switch these on, so the owner has to activate the face before anything can be
    // seen.
    for (const auto& hidden : {highlight->Object(), lock->Object(), face}) hidden->SetActive(false);
}

void CanvasCardParts::Show(const CardFace::Content& content) const {
    // Without a sun number that badge is hidden, and the name takes the wider box.
    FillText(*name, content.name, content.numbers[CardFace::kSun] ? CardFace::kName : CardFace::kWideName);
    FillText(*rules, content.rules, content.isCreature ? CardFace::kCreatureRules : CardFace::kRules);
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        // A number without a value hides its badge and also empties the text, so no number of an
        // earlier card stays behind.
        badges[kind].object->SetActive(content.numbers[kind].has_value());
        badges[kind].number->SetText(content.numbers[kind].value_or(""));
    }
    // Without a health share the heart is drawn full.
    badges[CardFace::kHealth].picture->fillAmount = content.healthShare.value_or(1);
}

void CanvasCardParts::FitInto(Vec2 size) const {
    // The smaller ratio wins, so the card keeps its proportions and fits both ways. An area twice
    // as wide and 1.5 times as high as the card gives the scale 1.5.
    const Vec3 scale(std::min(size.x / CardFace::kSize.x, size.y / CardFace::kSize.y));
    if (face->LocalScale() != scale) face->SetLocalScale(scale);
}

void CanvasCardParts::ArrangeAsOnBoard() const {
    // Show does not undo this: later content still goes into the rules text, but it stays
    // disabled.
    rules->SetEnabled(false);
    for (int kind = 0; kind < CardFace::kBadgeCount; ++kind) {
        const CardFace::Spot spot = CardFace::LookOf(static_cast<CardFace::Badge>(kind)).onBoard;
        // Moving and scaling the badge object is enough, because its picture and number are
        // children laid out in kUnit coordinates.
        RectOf(badges[kind].object)->SetAnchoredPosition(spot.centre);
        badges[kind].object->SetLocalScale(spot.size / CardFace::kUnit);
    }
}
