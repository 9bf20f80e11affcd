// A card is painted from the menu, and met again on the board after a restart; another is painted for a commission.

#include "drive/Sketching.h"
#include "drive/shots/Shots.h"
#include "game/cards/CardFactory.h"
#include "game/events/GameEventMgr.h"

namespace {

constexpr int kInk = 0, kRed = 7, kAmber = 9, kYellow = 10, kSky = 13;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kNoticeSeconds = 1.5f;

void Tap(GameSession& game, std::string_view name) {
    game.Click(name);
    game.Idle();
}

// A closed line around the middle of the canvas, whose radius swells `petals` times.
std::vector<Vec2> Rosette(float radius, float swell, int petals) {
    // The line takes 96 steps for a full turn and two more over its own beginning, so that it has
    // no gap through which a later fill could leak.
    constexpr int kPoints = 96, kOverlap = 2;
    constexpr float kAspect = 1.5f;
    std::vector<Vec2> line;
    for (int i = 0; i <= kPoints + kOverlap; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
        // Zero swell gives a circle. With 6 petals the sine is 0 at every 60 degrees and 1 halfway
        // between, so a radius of 0.24 and a swell of 0.2 reach from 0.24 to 0.44.
        const float reach = radius + swell * std::abs(std::sin(angle * static_cast<float>(petals) / 2));
        line.push_back(kMiddle + Vec2(std::cos(angle) / kAspect, std::sin(angle)) * reach);
    }
    return line;
}

// The outlines must come before the fills, which they bound. The point (0.5, 0.7) lies 0.2 from
// the middle, outside the inner circle of 0.15 and within the outer line of at least 0.24, so the
// petal color stays in the ring.
void PaintFlower(GameSession& game, int petals, int petalColor) {
    game.Click(fmt::format("SketchColor{}", kInk));
    DrawLine(game, Rosette(0.24f, 0.2f, petals));
    DrawLine(game, Rosette(0.15f, 0, 0));
    FillWith(game, petalColor, {0.5f, 0.7f});
    FillWith(game, kAmber, kMiddle);
}

void VisitSketch(GameSession& game, const Snap& snap) {
    game.Wait(2);
    OpenArtSelector(game, CardType::Sunflower);
    snap("selector_empty");

    Tap(game, "ArtNew");
    snap("blank");
    game.Scroll(-4);
    PaintFlower(game, 6, kRed);
    Tap(game, "SketchConfirm");

    Tap(game, "ArtNew");
    PaintFlower(game, 8, kYellow);
    FillWith(game, kRed, {0.05f, 0.05f});
    // The corner lies outside the flower, so this takes back a fill of the background, and the
    // next fill starts from the bare canvas.
    game.Click("SketchUndo");
    FillWith(game, kSky, {0.05f, 0.05f});
    game.Press(Key::Alpha1);
    game.Hover(CanvasPoint({0.85f, 0.3f}));
    game.Wait(kNoticeSeconds);
    snap("drawing");
    Tap(game, "SketchConfirm");
    game.Wait(kNoticeSeconds);
    snap("selector");
    Tap(game, "ArtClose");
    snap("collection");

    game.Restart();
    game.EnterBattle("court_weak_1");
    CardFactory::CreateCardAtGrid(CardType::Sunflower, 0, 2, false);
    game.Hover(Vec2(2));
    game.Idle();
    snap("on_board");
}

void VisitCommission(GameSession& game, const Snap& snap) {
    game.EnterRoom(SceneType::OverWorld);
    // Shown by its id, so that the tour does not depend on which event the run would bring up.
    GameEventMgr::Instance()->DebugDisplayEventById("graffiti_commission", 0);
    game.Idle();
    snap("offer");
    Tap(game, "EventOption_0");
    Tap(game, "Cell0");
    Tap(game, "CollectionConfirm");
    PaintFlower(game, 5, kSky);
    snap("drawing");
    Tap(game, "SketchConfirm");
    snap("result");
}

} // namespace

REGISTER_TOUR("sketch", VisitSketch);
REGISTER_TOUR("commission", VisitCommission);
