#pragma once
// The bar of owned relics at the left edge of the screen, which owns their icons. A full column spills into the next.
// The columns that would cover what must stay in view fold away, and come back while the pointer is over the bar: the
// hand's cards when it lies in rows beside the board, and whatever a scene marks with a KeptInView.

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

    int ColumnsClearOfWhatIsKeptInView() const;
    bool IsPointerOver(int columns) const;
    // In canvas space, around the icons of the first columns.
    Rect Area(int columns) const;
    void Fold(int shownColumns);

    Ref<SceneObject> flyRoot;
    std::vector<Ref<CustomVerticalLayoutGroup>> columns_;
    std::vector<Ref<ItemButton>> buttons_;
    // How many of the folded relics there are, under the last column shown.
    Ref<Text> more_;
    int shownColumns_ = 0;
    int countedFolded_ = 0;
    bool countMoved_ = true;
};
