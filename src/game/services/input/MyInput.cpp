/*
 * Keeps the taken handles in a list and one of them as current, and lets a query through to Input
 * only when its name equals the current one. Locks are handles named after their reason.
 */
#include "game/services/input/MyInput.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

void MyInput::Handle(std::string handleName) {
    // Retaking a listed handle makes it current without moving it: after A, B, A the list is still
    // A, B, and returning A makes B current.
    if (!Contains(handleList, handleName)) handleList.push_back(handleName);
    currentHandleName = std::move(handleName);
}

void MyInput::ReturnHandle(std::string handleName) {
    RemoveFirst(handleList, handleName);
    // Returning a handle that is not current leaves the current one in place.
    if (IsMatched(handleName)) currentHandleName = handleList.empty() ? "" : handleList.back();
}

void MyInput::Lock(const std::string& reason) {
    if (ShowDebugInfo && !reason.empty()) Log::Info("Lock(become Handle) because: {}", reason);
    // An empty reason becomes "LOCK", since a handle named "" would let ordinary play through.
    // ReleaseLock needs the same reason.
    Handle(GetLockHandleName(reason));
}

void MyInput::ReleaseLock(const std::string& reason) {
    if (ShowDebugInfo) Log::Info("Unlock(become ReturnHandle): {}", reason);
    ReturnHandle(GetLockHandleName(reason));
}

void MyInput::CLear() {
    handleList.clear();
    currentHandleName.clear();
}

bool MyInput::GetKeyDown(Key key, std::string_view handleName) {
    return IsMatched(handleName) && Input::GetKeyDown(key);
}

bool MyInput::GetMouseButtonDown(int button, std::string_view handleName) {
    return IsMatched(handleName) && Input::GetMouseButtonDown(button);
}

bool MyInput::GetMouseButton(int button, std::string_view handleName) {
    return IsMatched(handleName) && Input::GetMouseButton(button);
}

bool MyInput::GetMouseButtonUp(int button, std::string_view handleName) {
    return IsMatched(handleName) && Input::GetMouseButtonUp(button);
}

Vec2 MyInput::MousePosition(std::string_view handleName) {
    // A mismatch gives the zero vector, which looks the same as a pointer at that position.
    return IsMatched(handleName) ? Input::MousePosition() : Vec2(0);
}

float MyInput::GetMouseScroll() { return IsMatched("") ? Input::Scroll() : 0; }
