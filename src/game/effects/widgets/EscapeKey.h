#pragma once
// Gives each press of Escape to one window. Closing a window hands the input to the one beneath, which would otherwise
// see the same press.

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/services/input/MyInput.h"

class EscapeKey {
public:
    // True when Escape went down in this frame, the window's handle is the current one, and no other has taken it.
    static bool Take(const Ref<Component>& window, std::string_view handleName) {
        if (!MyInput::GetKeyDown(Key::Escape, handleName) || (taker && takenInFrame == Time::Frame())) return false;
        taker = window;
        takenInFrame = Time::Frame();
        return true;
    }

private:
    static inline Ref<Component> taker;
    static inline std::int64_t takenInFrame = 0;
};
