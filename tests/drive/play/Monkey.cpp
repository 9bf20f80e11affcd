/*
 * Drives the game with random input drawn from a seeded generator. Act makes a burst of fidgets
 * with pauses between them, leaves a window that has taken the input, and then may hand over to
 * the pilot for a few steps. Random numbers have to be drawn in a fixed order, or the same seed
 * would no longer give the same input.
 */
#include "drive/play/Monkey.h"

#include "drive/GameSession.h"
#include "drive/play/Pilot.h"
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr int kMaxFidgets = 12;
constexpr int kMaxPilotSteps = 8;
constexpr int kMaxPauseFrames = 20;
constexpr float kAimedShare = 0.75f;

bool IsOnQuit(Vec2 point) {
    // The interface is asked first and the scene only when nothing of it is hit. The walk up the
    // parents catches a click on a label inside a quit button.
    auto under = PointerEvents::RaycastUi(point);
    if (under.empty()) under.push_back(Physics::RaycastScreen(point, Layer::Default).object);
    for (auto object = under.front(); object; object = object->Parent()) {
        if (object->name.starts_with("Quit")) return true;
    }
    return false;
}

} // namespace

void Monkey::Act() {
    for (int fidgets = random_.Range(1, kMaxFidgets); fidgets > 0; --fidgets) {
        Fidget();
        game_.Step(random_.Range(0, kMaxPauseFrames));
    }
    // Out of the console, or whichever window it has opened.
    if (GameSession::CanAct() && !MyInput::IsEnabled()) {
        game_.Press(MyInput::IsMatched("Console") ? Key::BackQuote : Key::Escape);
    }
    for (int steps = random_.Range(0, kMaxPilotSteps); steps > 0; --steps) pilot_.Act();
}

void Monkey::Fidget() {
    // The bounds add up: of 100 rolls, 55 click, 7 click with the right button, 15 drag, 6 hover,
    // 5 scroll, 9 press a key and 3 type.
    const int roll = random_.Range(0, 100);
    if (roll < 55) {
        game_.Click(Aim());
    } else if (roll < 62) {
        game_.Click(Aim(), kRightButton);
    } else if (roll < 77) {
        // Named first because C++ does not fix the order in which two arguments are evaluated.
        const Vec2 from = Aim();
        game_.Drag(from, Aim());
    } else if (roll < 83) {
        game_.Hover(Aim());
    } else if (roll < 88) {
        game_.Scroll(random_.Range(-3.f, 3.f));
    } else if (roll < 97) {
        PressAKey();
    } else {
        TypeNonsense();
    }
}

// Any key but the one that opens the developer's console: what runs there is no player's move, and its completion
// would spell out commands such as 'lose'.
void Monkey::PressAKey() {
    using enum Key;
    Key any = static_cast<Key>(random_.Range(static_cast<int>(A), static_cast<int>(KeypadEnter) + 1));
    if (any == BackQuote) any = Space;
    // Three of the nine entries are the random key, so it gets a third of the presses and the
    // common keys share the rest.
    game_.Press(random_.Pick<Key>({any, any, any, Space, Escape, Return, Tab, UpArrow, DownArrow}));
}

// Of every kind of character that a text field might choke on.
void Monkey::TypeNonsense() {
    const std::vector<std::string> pieces{"0", "7", "-", " ", "\"", "\\", "{", "}",
                                          "<", ">", "%", "/", "沼", "é",  "🌻"};
    std::string text;
    for (int length = random_.Range(1, 12); length > 0; --length) text += random_.Pick(pieces);
    game_.Type(text);
}

Vec2 Monkey::Aim() {
    const Vec2 window(Screen::Width(), Screen::Height());
    while (true) {
        const float x = random_.Value();
        Vec2 point = window * Vec2(x, random_.Value());
        // With no targets on the screen, the random point stands.
        if (random_.Value() < kAimedShare) {
            if (const auto targets = PointerEvents::Targets(); !targets.empty()) point = random_.Pick(targets).point;
        }
        if (!IsOnQuit(point)) return point;
    }
}
