/*
 * Works the card art screens through the pointer and keyboard of a GameSession. OpenArtSelector
 * finds a card in the collection and opens it; DrawLine and FillWith then act on the drawing
 * panel, placing their points through CanvasPoint, which needs that panel to exist.
 */
#include "drive/Sketching.h"

#include "engine/ui/Canvas.h"
#include "game/cards/Card.h"
#include "game/cards/view/UICardDriver.h"
#include "game/sketch/DrawBroadPanel.h"
#include "game/sketch/board/DrawBrush.h"

namespace {

constexpr int kMostScrolls = 60;
constexpr float kScrollNotches = -4;
constexpr float kGlideSeconds = 0.4f;

} // namespace

void OpenArtSelector(GameSession& game, CardType type) {
    game.WaitUntil([] { return GameSession::Find("SketchButton").has_value(); });
    game.Click("SketchButton");
    // The pointer rests in the middle of the window, so the scrolling goes to what lies there.
    game.Hover(Vec2(Screen::Size()) / 2.f);
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        // Lets the list come to rest, since the targets' points are read afresh after each scroll.
        game.Wait(kGlideSeconds);
        for (const PointerTarget& target : PointerEvents::Targets()) {
            const auto cell = target.object->Get<UICardDriver>();
            if (!cell || cell->card->cardData->CardType != type) continue;
            game.Click(target.point);
            return game.Idle();
        }
        game.Scroll(kScrollNotches);
    }
    throw DriveError("the collection shows no " + EnumName(type));
}

Vec2 CanvasPoint(Vec2 uv) {
    // Taken anew on each call; (0.5, 0.5) gives the middle of the brush's area.
    const Rect area = SketchBoard::DrawBroadPanel::Instance()->drawBrush->GetRect()->CanvasRect();
    return Canvas::CanvasToScreen(area.Min() + area.Size() * uv);
}

void DrawLine(GameSession& game, const std::vector<Vec2>& uvs, int button) {
    // The pointer must be on the first point before the button goes down, or the stroke would
    // start elsewhere.
    game.Hover(CanvasPoint(uvs.front()));
    Input::InjectMouseButton(button, true);
    for (const Vec2& uv : uvs) game.Hover(CanvasPoint(uv));
    Input::InjectMouseButton(button, false);
    game.Step();
}

void FillWith(GameSession& game, int preset, Vec2 uv) {
    game.Click(fmt::format("SketchColor{}", preset));
    game.Press(Key::Alpha3);
    game.Click(CanvasPoint(uv));
}
