#pragma once
// The objects of the collection view, all under one root that the manager's object owns. It decides nothing.

#include "game/effects/widgets/Kit.h"

class VirtualCardGrid;

struct CollectionPanel {
    // Starts hidden.
    explicit CollectionPanel(const Ref<SceneObject>& parent);

    void Show() const;
    // The strip with the hint; without it the grid takes its room.
    void SetFooterShown(bool shown) const;

    Ref<SceneObject> root;
    Ref<Text> title;
    Ref<Text> count;
    Ref<Text> emptyNote;
    Ref<Dropdown> sortDropDown;
    Ref<Dropdown> filterDropDown;
    Ref<Button> closeButton;
    Ref<RectTransform> well;
    Ref<ScrollView> cardView;
    Ref<VirtualCardGrid> cardGrid;
    Ref<ScrollView> relicView;
    Ref<SceneObject> footer;
    Ref<Text> hint;
    Ref<Text> tally;
    Ref<Button> confirmButton;
};
