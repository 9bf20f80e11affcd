#pragma once
// Keeps the blended renderers on and below its object together, as the layers of a card must be. The group is sorted
// as one thing; inside it they are painted by their own sorting order and then in scene order, whatever their depth.
// A group inside another is part of the outer one.

#include "engine/scene/Component.h"

class SortingGroup final : public Component {
public:
    explicit SortingGroup(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
};
