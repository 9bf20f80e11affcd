#pragma once
// An interface element that is drawn and may be hit by the pointer. Derive from it for a shape of your own.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

class DrawList;

class Graphic : public UiComponent {
public:
    Color color = Colors::kWhite;
    // Multiplies `color`; controls use it for their hover and disabled looks.
    Color tint = Colors::kWhite;
    bool raycastTarget = true;

    void OnAttached() override;
    // These tell UiPicking when the graphic may take hits.
    void OnEnable() final;
    void OnDisable() final;
    // The order in which graphics were made, which is the order in which the pointer meets those that draw alike.
    std::uint64_t MadeAt() const { return madeAt_; }
    // Draws in the object's own space; `shade` is the tint with the groups' alpha. By itself a Graphic is an invisible
    // pointer target.
    virtual void Paint(DrawList& list, Color shade) {}

private:
    std::uint64_t madeAt_ = 0;
};
