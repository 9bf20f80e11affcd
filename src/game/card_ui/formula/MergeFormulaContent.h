#pragma once
// One row of the formula panel: two ingredients and their result, as canvas cards that it owns. A click on any of them
// opens that card's formulas.

#include <array>

#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"

enum class CardType : int;
class UiImage;

class MergeFormulaContent final : public Component {
public:
    static constexpr Vec2 kSize{344, 162};

    struct Slot {
        CardType type;
        bool locked;
    };

    // The cards are named after the row: `name` + "A", "B" and "Output".
    static Ref<MergeFormulaContent> Build(const Ref<SceneObject>& parent, const std::string& name,
                                          const std::array<Slot, 3>& slots, bool canCraft);

    // An HTML colour; anything else is ignored.
    void SetBackGroundColor(const std::string& color) const;

    // The first ingredient, the second, and the result.
    std::array<Ref<UICardDriver>, 3> cards;
    Ref<UiImage> backGroundImage;
};
