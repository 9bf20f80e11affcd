#pragma once
// The objects that make up a card on a canvas. Its CardUIRenderer owns them, and none of them takes pointer hits.

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/cards/view/CardFace.h"
#include "game/cards/view/CardIconRendererUI.h"

struct CanvasCardParts {
    struct Badge {
        Ref<SceneObject> object;
        Ref<UiImage> picture;
        Ref<Text> number;
    };

    explicit CanvasCardParts(const Ref<SceneObject>& card);

    void Show(const CardFace::Content& content) const;
    void FitInto(Vec2 size) const;
    void ArrangeAsOnBoard() const;

    // At scale 1 except while it bounces.
    Ref<SceneObject> body;
    // In the lengths of CardFace.
    Ref<SceneObject> face;
    Ref<UiImage> highlight, front, art, lock;
    Ref<Text> name, rules;
    std::array<Badge, CardFace::kBadgeCount> badges;
    Ref<CardIconRendererUI> icons;
};

// Each on a new child.
Ref<UiImage> AddCanvasImage(const Ref<SceneObject>& parent, std::string name, Shared<Sprite> picture,
                            CardFace::Box box);
Ref<Text> AddCanvasText(const Ref<SceneObject>& parent, std::string name, CardFace::Box box, const TextStyle& style);
