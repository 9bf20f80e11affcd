/*
 * Builds a fixed showpiece scene from the engine's parts: a lit desk, a grid of cards on cells, a
 * fanned hand held before the camera, a dashed arrow and a paper note. BuildTableScene places
 * everything and calls BuildCard for each card with a running number, from which the card's frame,
 * pictures and figures follow, so the scene comes out alike each time for the same assets.
 */
#include "drive/TableScene.h"

#include "engine/assets/AssetIndex.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr Vec2 kCardSize{0.14f, 0.196f};
constexpr Vec2 kFramePixels{410, 574};
// World units for one pixel of the card frame, about 0.00034. The frame and the card have the same
// proportions (574 pixels give 0.196), so one factor serves both directions.
constexpr float kPixel = kCardSize.x / kFramePixels.x;
constexpr float kThickness = 0.003f;
constexpr float kCell = 0.21f;
constexpr Color kInk = Color::Hex(0x241b16);
constexpr Color kPaper = Color::Hex(0xe8dcc0);

Ref<SceneObject> Place(Vec3 position, Quat rotation = kNoRotation) {
    const auto object = SceneObject::Create("Part");
    object->SetPosition(position);
    object->SetRotation(rotation);
    return object;
}

// Numbers past the end wrap round: with 10 pictures in the folder, 42 gives the one at index 2.
std::string NthPicture(std::string_view folder, int n) {
    const auto names = AssetIndex::List(folder, AssetKind::Picture);
    return names.at(n % names.size());
}

void BuildCard(const Ref<SceneObject>& card, int n) {
    // Made on the first call and shared by all cards. It is 0.002 smaller than the card each way,
    // so the front picture covers it.
    static const Shared<Mesh> slab = Mesh::RoundedSlab(kCardSize - 0.002f, kThickness, 0.008f);
    card->Add<SortingGroup>();
    card->Add<MeshRenderer>(slab, Color::Hex(0x9a8866));
    // Takes a point in frame pixels, counted from the top left with Y down, and turns it into an
    // offset from the card's middle with Y up. The point (56, 56) lies 149 pixels left of the
    // middle and 231 above it, which gives about (-0.051, 0.079).
    const auto part = [&](Vec2 pixel) {
        return card->CreateChild("Layer", Vec3((pixel - kFramePixels / 2.f) * Vec2(kPixel, -kPixel), 0));
    };
    const auto picture = [&](const std::string& name, Vec2 pixel, float width) {
        return part(pixel)->Add<SpriteRenderer>(Sprite::Load(name), Vec2(width * kPixel, 0));
    };
    const auto text = [&](std::string words, Vec2 pixel, float size, Color color) {
        part(pixel)->Add<WorldText>(std::move(words), Vec2(338, 124) * kPixel, TextStyle{.size = size * kPixel}, color,
                                    1);
    };

    constexpr std::array kFronts{"Plant_Normal", "Plant_Rare", "Plant_Epic", "Enemy"};
    const auto front = picture(std::string("Image/CardFrame/cardFront_") + kFronts[n % 4], kFramePixels / 2.f, 410);
    // Only the third front, Plant_Epic, has a sheen.
    front->material.sheen = n % 4 == 2 ? 0.7f : 0;
    picture(NthPicture("Image/Cards", n), {205, 216}, 360);
    picture(NthPicture("Image/Skills", n), {168, 520}, 70);
    // The shift by 40 lets the second skill differ from the first, unless the folder's size
    // divides 40.
    picture(NthPicture("Image/Skills", n + 40), {242, 520}, 70);
    picture("Image/CardFrame/Sun", {56, 56}, 116);
    picture("Image/CardFrame/Attack", {62, 512}, 116);
    picture("Image/CardFrame/Health", {348, 512}, 116);
    text("向日葵", {244, 56}, 60, kInk);
    text("每回合产生 <color=#bd7429>1</color> 点阳光", {205, 405}, 46, kInk);
    // The three figures follow from n with different periods, so neighbouring cards differ: card
    // 14 shows 2, 0 and 6. The last one runs from 1 to 9 and is never zero.
    text(std::to_string(n % 4), {56, 56}, 90, kInk);
    text(std::to_string(n % 7), {62, 512}, 90, kInk);
    text(std::to_string(n % 9 + 1), {348, 508}, 90, kPaper);
}

void BuildDesk() {
    SceneObject::Create("Environment")->Add<Environment>()->skybox.picture = Sprite::Load("Image/Screens/Sky");
    const auto lamp = Place({-0.15f, 0.7f, -0.15f})->Add<Light>();
    lamp->range = 1.7f;
    lamp->intensity = 1.3f;

    // Lies 0.001 below the court, which is at height 0; two planes at one height would flicker
    // through each other.
    const auto desk = Place({0, -0.001f, 0})
                          ->Add<MeshRenderer>(Mesh::Plane({4, 2}), Colors::kWhite, Texture::Load("Image/Ground/Desk"));
    // The tiling has the proportions of the 4 by 2 plane, so each repeat covers a square of about
    // 1.33.
    desk->tiling = {3, 1.5f};
    Place(Vec3(0))->Add<MeshRenderer>(Mesh::Plane({1.25f, 1.25f}), Colors::kWhite, Texture::Load("Image/Ground/Court"));

    // Raised by half the cylinder's height of 0.14.
    const auto candle = Place({-0.8f, 0.07f, 0.2f});
    candle->Add<MeshRenderer>(Mesh::Cylinder(0.03f, 0.14f), kPaper);
    candle->Add<BlobShadow>(Vec2(0.09f), BlobShadow::Shape::Round);
    candle->CreateChild("Flame", {0, 0.08f, 0})
        ->Add<ParticleSystem>(ParticleSettings{
            .rate = 40, .speed = {0.05f, 0.15f}, .spread = 20, .color = Color::Hex(0xe8b63f), .additive = true});
    Place({0.85f, 0.04f, 0.1f}, Euler(0, 20, 0))
        ->Add<MeshRenderer>(Mesh::Box({0.2f, 0.08f, 0.28f}), Color::Hex(0x3f6580));
}

// A note on paper in a corner of the screen: wrapped Chinese text with colours, sizes and a style.
void BuildNote() {
    const auto canvas = Canvas::Create("Note");
    const auto paper = RectTransform::Create("Paper", canvas->Object(), At(Anchor::kTopLeft, {12, -12}, {180, 200}));
    paper->Object()->Add<UiImage>(Sprite::Load("Image/UI/PanelPaper"));
    const auto words = RectTransform::Create("Words", paper->Object(), Fill(Edges(18, 16)));
    words->Object()
        ->Add<Text>(
            "<size=125%><b>沼泽手札</b></size>\n"
            "灯又亮了。<color=#3f7a3a>向日葵</color>每回合产生 <color=#bd7429>1</color> 点阳光，"
            "<color=#a8402f>沼泽里的东西</color>沿着五条小路慢慢爬上来。把两张相同的植物叠在一起，"
            "它们会<color=#3f6580><u>合成</u></color>更强的一张。",
            TextStyle{.size = 12, .align = Align::TopLeft, .lineSpacing = 1.15f})
        ->color = kInk;
}

} // namespace

void BuildTableScene() {
    const auto eye = Place({0, 1.3f, -0.95f}, Euler(57, 0, 0));
    eye->Add<Camera>();
    BuildDesk();

    for (int n = 0; n < kTableRows * kTableColumns; ++n) {
        // The integer division gives the row. Taking off 2 puts column 2 and row 2 at the origin,
        // so column 0 lies at -0.42.
        const Vec2 cell = (Vec2(n % kTableColumns, n / kTableColumns) - 2.f) * kCell;
        Place({cell.x, 0, cell.y}, Euler(90, 0, 0))
            ->Add<SpriteRenderer>(Sprite::Load("Image/Ground/Cell_lawn"), Vec2(kCell), SortingOrders::kGround);
        // The turn by 90 degrees lays the card flat. Card 14 floats at 0.08, while the others rest
        // at the height of their own thickness.
        const auto card = Place({cell.x, n == 14 ? 0.08f : kThickness, cell.y}, Euler(90, 0, 0));
        card->Add<BlobShadow>(kCardSize);
        BuildCard(card, n);
    }
    for (int n = 0; n < kTableHandSize; ++n) {
        // Counts from the middle of ten cards: card 0 gets -4.5 and card 9 gets 4.5.
        const float fan = static_cast<float>(n) - 4.5f;
        // A child of the camera, so the hand keeps its place in the view. Card 0 sits at x
        // -0.5175, about 0.02 lower than the middle, and is rolled by 6.75 degrees. Each further
        // card is 0.004 nearer to the eye, which keeps overlapping cards apart in depth.
        const auto card = eye->CreateChild("Hand", {fan * 0.115f, -0.33f - fan * fan * 0.001f, 1.05f - fan * 0.004f});
        card->SetLocalRotation(Euler(0, 0, -fan * 1.5f));
        // Goes on counting after the cards on the table, so the hand does not begin again with
        // their pictures.
        BuildCard(card, n + kTableRows * kTableColumns);
    }

    const auto aim = SceneObject::Create("Aim")->Add<LineRenderer>();
    // Both ends are at height 0.02, above the resting cards but below the floating one.
    aim->points = {{-0.42f, 0.02f, 0.1f}, {0.1f, 0.02f, 0.35f}};
    aim->width = 0.008f;
    // Dashes and gaps are equally long.
    aim->dashLength = aim->gapLength = 0.025f;
    aim->arrowSize = 0.04f;
    aim->material.color = Color::Hex(0xa8402f);
    aim->sortingOrder = SortingOrders::kEffect;
    BuildNote();
}
