#pragma once
// The bar of owned relics at the left edge of the screen, which owns their icons. A full column spills into the next.
// The icons from the first that would cover what must stay in view fold away behind a count, and come back while the
// pointer is over the bar: the hand's cards when it lies in rows beside the board, and whatever a scene marks with a
// KeptInView, as the map does its sheet and a room the props on its table.

#include <span>

#include "engine/ui/Canvas.h"
#include "game/run/ItemManager.h"
#include "game/run/relic_bar/ItemButton.h"

class CustomVerticalLayoutGroup;
class Text;

// A part of a scene that no relic icon may lie over, such as the map's sheet. Its boxes are in canvas space. Each one
// is known to the bar from its making to its end.
class KeptInView {
public:
    KeptInView();
    virtual ~KeptInView();
    KeptInView(const KeptInView&) = delete;
    KeptInView& operator=(const KeptInView&) = delete;

    // Empty while it is not shown.
    virtual std::vector<Rect> CanvasBoxes() const = 0;

    static const std::vector<const KeptInView*>& All();
    // The upright box around world points, or none when one of them is not in front of the camera: a part of the
    // world that the camera has turned from, such as the hand while a speaker is shown close up, needs no room.
    static std::optional<Rect> SeenBox(const CanvasProjection& toCanvas, std::span<const Vec3> worldPoints);
};

class ItemRenderer final : public Component, public IItemRenderer {
public:
    static Ref<ItemRenderer> Build();

    // The icon shows at the centre of the screen and flies to its place.
    void AddItem(const Shared<PassiveItem>& item) override;
    void RemoveItem(const Shared<PassiveItem>& item) override;
    void Clear();

    // After the camera has moved, so that the hand is seen where it is drawn.
    int ExecutionOrder() const override;
    void LateUpdate() override;

private:
    Ref<ItemButton> Find(const Shared<PassiveItem>& item) const;
    Ref<ItemButton> CreateButton(const Shared<PassiveItem>& item);
    void RefreshLayoutImmediate();
    Routine FlyIn(Ref<ItemButton> button);

    int IconsClearOfWhatIsKeptInView() const;
    bool IsPointerOver(int icons, int clear) const;
    // In canvas space, around the first icons.
    Rect Area(int icons) const;
    // Where the count of the relics folded away stands when so many icons show: under the last icon shown, or in the
    // first icon's place.
    Rect CountPlace(int shownIcons) const;
    void Fold(int shownIcons);
    void Show(const Ref<ItemButton>& button, bool shown) const;

    Ref<SceneObject> flyRoot;
    std::vector<Ref<CustomVerticalLayoutGroup>> columns_;
    std::vector<Ref<ItemButton>> buttons_;
    std::vector<Ref<ItemButton>> flying_;
    // How many of the folded relics there are, under the last icon shown.
    Ref<Text> more_;
    int shownIcons_ = 0;
    int countedFolded_ = 0;
    bool countMoved_ = true;
};
