#include "game/screens/desk/Computer.h"

#include "engine/render/VirtualCamera.h"
#include "game/screens/desk/UIClickForwarder.h"

namespace {
constexpr int kEnteredPriority = 20;
}

void Computer::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(IsEnter, true)) virtualCamera->SetPriority(kEnteredPriority);
}

void Computer::Update() {
    if (!IsEnter) return;
    uiClickForwarder->Forward();
    if (!Input::GetKeyDown(Key::Escape) && !Input::GetMouseButtonDown(kRightButton)) return;
    IsEnter = false;
    virtualCamera->SetPriority(0);
    // An icon left hovered would go on answering clicks made anywhere in the room.
    uiClickForwarder->Release();
}
