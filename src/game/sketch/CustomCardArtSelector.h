#pragma once
// The window that lists the paintings of one card type, to add, repaint, delete and choose among them. It holds the
// input handle "CardArt" while it is open, and its object owns the window.

#include <optional>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"

class Button;
class ModalWindow;
class ScrollView;
struct Sprite;
class Text;
class UICardDisplayManager;
class UiImage;

namespace SketchBoard {

class DrawBroadPanel;

class CustomCardArtSelector final : public Component {
public:
    static Ref<CustomCardArtSelector> Build(Ref<DrawBroadPanel> drawingPanel);

    void OpenPanel(CardType type);
    void ClosePanel();

    // Each reports its result in a notice.
    void SetCurrentAsDefault();
    void RestoreDefault();
    void DeleteCurrent();
    void CreateNewCardArt();
    void ModifyCurrentCardArt();
    // Shows the type's paintings again in the linked collection view and on every card of the type in the scene.
    void NotifyLinkedDisplayerRefresh() const;

    void LateUpdate() override;

    // The collection view to refresh after changes; the one open in the scene when the panel opens, if none is set.
    Ref<UICardDisplayManager> linkedDisplayer;

private:
    struct Cell {
        Ref<UICardDriver> card;
        Shared<Sprite> sprite;
    };

    void OnNewArtConfirmed(const std::optional<Image>& painting);
    void OnModifiedArtConfirmed(const std::optional<Image>& painting);
    // Asks for a selection when there is none.
    bool RequireSelection() const;
    Shared<Sprite> PrintedArt() const;
    // Shows the changed paintings here and on every card of the type.
    void ShowChange(const std::string& notice);
    void ClearCells();
    void RebuildCells();
    void Select(Shared<Sprite> sprite);

    Ref<DrawBroadPanel> drawBroadPanel;
    Ref<ModalWindow> window_;
    Ref<UiImage> currentImage;
    Ref<Text> currentCaption_;
    Ref<ScrollView> list_;
    Ref<Text> emptyNote_;
    // Set as default, repaint and delete, which act on the selected painting and are unavailable without one.
    std::vector<Ref<Button>> onSelection_;
    std::vector<Cell> cells_;
    CardType currentCardType{};
    Shared<Sprite> currentSelectedSprite;
};

} // namespace SketchBoard
