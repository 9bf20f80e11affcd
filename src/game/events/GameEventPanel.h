#pragma once
// The window of a random event: a title, a picture, a text and a button for each option. It owns them, and holds the
// input handle "event" while it is open.

#include "engine/core/Callback.h"
#include "game/events/GameEventSO.h"
#include "game/services/BaseMonoManager.h"

class ModalWindow;
class SceneObject;
class Text;
class UiImage;

class GameEventPanel final : public BaseMonoManager<GameEventPanel> {
public:
    static Ref<GameEventPanel> Build();

    // While open, these replace what is shown.
    void Display(const LuaGameEventData& eventData);
    // One button, which runs the action and then closes the window.
    void DisplaySimple(const std::string& eventTitle, const std::string& eventDescription,
                       const std::string& eventSpritePath, const std::string& buttonText, Action onConfirm);
    // For a page whose script has failed: adds a button that only closes the window.
    void OfferWayOut();
    void ClosePanel();
    bool IsOpen() const;

private:
    void ShowPage(const std::string& eventTitle, const std::string& eventDescription, const std::string& spritePath);
    void AddOption(std::string label, Action onClick, bool enabled = true);
    void Choose(const LuaEventOptionData& option);

    Ref<ModalWindow> root;
    Ref<Text> description;
    Ref<UiImage> image;
    Ref<SceneObject> optionParent;
    int optionCount_ = 0;
    bool hasWayOut_ = false;
};
