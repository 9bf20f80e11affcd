/*
 * Queues injected events and applies them at the start of a frame, so that code polling in between
 * sees one steady state. BeginFrame clears what lasts a single frame, then runs the queue in order
 * until an event answers false; that one stays at the front and holds back those behind it. A
 * press and release that arrive together are thus seen in separate frames. One finger at a time
 * also drives the pointer and the left button.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/FramePacing.h"

namespace {

constexpr int kKeyCount = 256;
// Off the window, so that nothing is hovered before the pointer first moves.
constexpr Vec2 kNowhere{-1, -1};

// `held` lasts until release, while `down` and `up` mark the changes of the current frame. Has
// accepts any index; Changed and Set need one already known to be in range.
template <int Count>
struct Switches {
    std::bitset<Count> held, down, up;

    static bool Has(const std::bitset<Count>& set, int index) { return index >= 0 && index < Count && set[index]; }
    bool Changed(int index) const { return down[index] || up[index]; }
    void Set(int index, bool on) {
        // A repeated press is no new change, so it leaves `down` unset.
        if (held[index] == on) return;
        held[index] = on;
        (on ? down : up)[index] = true;
    }
    void BeginFrame() { down = up = {}; }
};

struct State {
    // Each applies one event, or answers false when the event has to wait for the next frame.
    std::deque<std::function<bool()>> pending;
    Vec2 position = kNowhere;
    Vec2 delta{0};
    float scroll = 0;
    Switches<kMouseButtonCount> buttons;
    Switches<kKeyCount> keys;
    std::optional<Key> typedKey;
    std::string text;
    std::vector<Touch> touches;
    // The finger that acts as the left mouse button. When it lifts, a finger already down does not
    // take over; the next touch to begin does.
    std::optional<int> pointerFinger;
    std::vector<std::string> droppedFiles;
} state;

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

bool MovePointer(Vec2 position) {
    // A click belongs to the place where it happened.
    if (state.buttons.down.any() || state.buttons.up.any()) return false;
    // Several moves in one frame add up: 0 to 3 to 5 gives 5. The first move adds nothing, since
    // it would be measured from kNowhere.
    if (state.position != kNowhere) state.delta += position - state.position;
    state.position = position;
    return true;
}

bool SetButton(int button, bool down) {
    // A second change of the same button waits, so a quick click is down in one frame and up in
    // the next.
    if (state.buttons.Changed(button)) return false;
    state.buttons.Set(button, down);
    return true;
}

bool BeginTouch(const Touch& touch) {
    if (!state.pointerFinger) {
        // The pointer arrives a frame before it presses, as a mouse does, so that hover comes before click.
        if (state.position != touch.position) {
            MovePointer(touch.position);
            return false;
        }
        if (!SetButton(kLeftButton, true)) return false;
        state.pointerFinger = touch.fingerId;
    }
    state.touches.push_back(touch);
    return true;
}

bool ApplyTouch(const Touch& touch) {
    const auto known = std::ranges::find(state.touches, touch.fingerId, &Touch::fingerId);
    // Later events of a finger whose beginning was not recorded are used up without effect.
    if (known == state.touches.end()) return touch.phase != TouchPhase::Began || BeginTouch(touch);
    // A beginning or an end stays visible for its whole frame before the finger's next event is
    // applied.
    if (known->phase == TouchPhase::Began || HasEnded(*known)) return false;
    if (state.pointerFinger == touch.fingerId) {
        if (!MovePointer(touch.position)) return false;
        if (HasEnded(touch)) {
            // Set needs no check of its own here: MovePointer has just succeeded, so no button has
            // changed in this frame.
            state.buttons.Set(kLeftButton, false);
            state.pointerFinger.reset();
        }
    }
    *known = touch;
    return true;
}

} // namespace

Vec2 Input::MousePosition() { return state.position; }
Vec2 Input::MouseDelta() { return state.delta; }
bool Input::GetMouseButton(int button) { return state.buttons.Has(state.buttons.held, button); }
bool Input::GetMouseButtonDown(int button) { return state.buttons.Has(state.buttons.down, button); }
bool Input::GetMouseButtonUp(int button) { return state.buttons.Has(state.buttons.up, button); }
float Input::Scroll() { return state.scroll; }
bool Input::GetKey(Key key) { return state.keys.Has(state.keys.held, static_cast<int>(key)); }
bool Input::GetKeyDown(Key key) { return state.keys.Has(state.keys.down, static_cast<int>(key)); }
bool Input::GetKeyTyped(Key key) { return state.typedKey == key; }
const std::string& Input::TypedText() { return state.text; }
const std::vector<Touch>& Input::Touches() { return state.touches; }
const std::vector<std::string>& Input::DroppedFiles() { return state.droppedFiles; }
// True after BeginFrame when an event was held back for a later frame.
bool Input::HasPendingEvents() { return !state.pending.empty(); }

void Input::InjectMouseMove(Vec2 position) {
    state.pending.emplace_back([position] { return MovePointer(position); });
}

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtonCount) return;
    state.pending.emplace_back([button, down] { return SetButton(button, down); });
}

void Input::InjectScroll(float notches) {
    state.pending.emplace_back([notches] {
        state.scroll += notches;
        return true;
    });
}

void Input::InjectKey(Key key, bool down) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyCount) return;
    state.pending.emplace_back([key, index, down] {
        // Repeats that outrun the frames are dropped, or a held key would go on acting after it is let go.
        if (down && state.typedKey == key && state.keys.held[index]) return true;
        // One stroke a frame keeps editing keys and typed text in order.
        if (state.keys.Changed(index) || (down && (state.typedKey || !state.text.empty()))) return false;
        // A repeat of a held key changes nothing here, but still counts as typed below.
        state.keys.Set(index, down);
        if (down) state.typedKey = key;
        return true;
    });
}

void Input::InjectText(std::string text) {
    state.pending.emplace_back([text = std::move(text)] {
        state.text += text;
        return true;
    });
}

void Input::InjectTouch(Touch touch) {
    state.pending.emplace_back([touch] { return ApplyTouch(touch); });
}

void Input::InjectDroppedFile(std::string path) {
    state.pending.emplace_back([path = std::move(path)] {
        state.droppedFiles.push_back(path);
        return true;
    });
}

void Input::InjectReleaseAll() {
    state.pending.emplace_back([] {
        // Releasing now would leave a press of this frame marked down yet no longer held, so the
        // release waits.
        if (state.buttons.down.any() || state.keys.down.any()) return false;
        for (int button = 0; button < kMouseButtonCount; ++button) state.buttons.Set(button, false);
        for (int key = 0; key < kKeyCount; ++key) state.keys.Set(key, false);
        for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
        state.pointerFinger.reset();
        return true;
    });
}

void Input::BeginFrame() {
    state.delta = Vec2(0);
    state.scroll = 0;
    state.buttons.BeginFrame();
    state.keys.BeginFrame();
    state.typedKey.reset();
    state.text.clear();
    state.droppedFiles.clear();
    // Ended touches must go first: once marked Stationary they would not be recognised. A touch
    // that began turns Stationary too, which lets its waiting events apply.
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

    // Input shows at once, wherever it comes from: the window's events or the driver's hands.
    for (; !state.pending.empty() && state.pending.front()(); state.pending.pop_front()) FramePacing::Changed();
}

// Drops the waiting events too and returns the pointer to kNowhere.
void Input::Reset() { state = {}; }
