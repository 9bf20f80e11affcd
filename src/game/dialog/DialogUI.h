#pragma once
// The box in which the speaker's lines are written, which it owns. While it shows, the pointer reaches nothing under
// it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "game/services/BaseMonoManager.h"

class RectTransform;
class Text;
class Typewriter;
class UiImage;
struct Sprite;

class DialogUI final : public BaseMonoManager<DialogUI> {
public:
    // Clear of the speaker's face in a close-up, and of the player's hand otherwise.
    enum class Place { Top, Bottom };

    static Ref<DialogUI> Build();

    // The box goes to the place asked for, unless it would hide the speaker's head there, or, over the table, the row
    // where the player last acted; then it goes narrower into a top corner, and only as a last resort to the other
    // place. It also keeps clear of what else a line may speak of, in canvas units, where some place allows: over the
    // table it slides aside for it.
    void SetSpeaker(Shared<Sprite> portrait, Place place, std::optional<Rect> head = std::nullopt,
                    const std::vector<Rect>& spokenOf = {});
    void Display(const std::string& content);
    // Without a typewriter, as Display.
    void DisplayTypewriter(const std::string& content, Callback<void(char32_t)> onLetter = nullptr);
    void CloseDialog();
    bool HasTypewriter() const { return static_cast<bool>(typewriter); }
    bool IsTypewriterShowing() const;
    void SkipTypewriter();
    // Only logged.
    static void Alert(const std::string& content);

    bool IsOpen() const;
    const std::string& Line() const;

    void Update() override;

private:
    void Open();
    void OnLetter(char32_t letter) { onLetter_(letter); }

    Ref<SceneObject> mainObject;
    Ref<RectTransform> box_;
    Ref<UiImage> portrait_;
    Ref<SceneObject> prompt_;
    Ref<Text> text;
    Ref<Typewriter> typewriter;
    Callback<void(char32_t)> onLetter_;
    // Where the game last took a press or a release of the pointer, in canvas units. A line most often speaks of what
    // was done there; the pointer itself may since have gone to the box, to click the line away.
    std::optional<Vec2> actedAt_;
};
