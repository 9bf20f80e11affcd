/*
 * Turns the pointer into an icon's hover mark, its selection mark and its opening. The pointer
 * handlers only record that the icon is hovered; Update acts on clicks, and only while it is
 * hovered and not yet open. Selection is exclusive because a click is announced to every listening
 * icon.
 */
#include "game/screens/desk/App.h"

#include "engine/ui/UiImage.h"
#include "framework/event/EventMgr.h"
#include "game/screens/desk/DoubleClickDetector.h"

namespace {

constexpr Color kLit = Colors::kWhite.WithAlpha(0.2f);
constexpr Color kUnlit = Colors::kWhite.WithAlpha(0);

} // namespace

App::App(const Ref<UiImage>& hoverMark, const Ref<UiImage>& selectionMark)
    : highLightImage(hoverMark), highLightImage2(selectionMark) {
    highLightImage->color = highLightImage2->color = kUnlit;
}

void App::Open() {
    IsOpen = true;
    OnAppOpen.Invoke();
}

void App::OnPointerEnter(const PointerEvent&) {
    highLightImage->color = kLit;
    IsEnter = true;
}

void App::OnPointerExit(const PointerEvent&) {
    if (highLightImage) highLightImage->color = kUnlit;
    IsEnter = false;
}

void App::OnEnable() { EventMgr::AddListener<EventDefineApp::OnClickAPP>({this, &App::Deselect}); }

// Leaving is run by hand, or IsEnter could stay set and the icon would answer clicks once it is
// enabled again.
void App::OnDisable() {
    EventMgr::RemoveListener<EventDefineApp::OnClickAPP>({this, &App::Deselect});
    OnPointerExit({});
}

void App::Update() {
    if (!IsEnter || IsOpen) return;
    // The double click is tested first because its second press is also an ordinary press, which
    // would otherwise only select the icon.
    if (DoubleClickDetector::IsDoubleClick) {
        Open();
    } else if (Input::GetMouseButtonDown(kLeftButton)) {
        // Every icon lets go, this one too, before it lights up.
        EventMgr::Trigger<EventDefineApp::OnClickAPP>();
        highLightImage2->color = kLit;
    }
}

void App::Deselect() { highLightImage2->color = kUnlit; }
