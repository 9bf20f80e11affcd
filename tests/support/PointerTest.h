/*
 * Turns hovers, drags and clicks into injected mouse events and steps the engine until they are
 * used up. Clicking is a drag that ends where it began, and a name is first looked up among the
 * targets the pointer can reach.
 */
#pragma once
// An engine test that acts through the pointer. Points are in canvas units.

#include "drive/GameSession.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineTest.h"

class PointerTest : public EngineTest {
protected:
    static void Settle() {
        // Steps at least once, so the scene reacts even when nothing is queued.
        do Step();
        while (Input::HasPendingEvents());
    }
    static void Hover(Vec2 point) {
        Input::InjectMouseMove(Canvas::CanvasToScreen(point));
        Settle();
    }
    static void Drag(Vec2 from, Vec2 to) {
        Hover(from);
        Input::InjectMouseButton(kLeftButton, true);
        Input::InjectMouseMove(Canvas::CanvasToScreen(to));
        Input::InjectMouseButton(kLeftButton, false);
        Settle();
    }
    static void Click(Vec2 point) { Drag(point, point); }
    static void Click(std::string_view name) {
        for (const PointerTarget& target : PointerEvents::Targets()) {
            // The first target of that name wins if several share it.
            if (target.object->name == name) return Click(Canvas::ScreenToCanvas(target.point));
        }
        ADD_FAILURE() << name << " cannot be reached";
    }
    static std::vector<std::string> Clickable() { return GameSession::Clickable(); }
};
