#pragma once
// The objects that make up a card on the table, and their arrangement. Its CardView owns them.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "game/cards/view/CardFace.h"
#include "game/cards/view/CardIconRenderer.h"

class Animator;
class BlobShadow;
class MeshRenderer;

struct CardViewParts {
    struct Badge {
        Ref<SceneObject> object;
        Ref<SpriteRenderer> picture;
        Ref<WorldText> number;
    };

    explicit CardViewParts(const Ref<SceneObject>& view);

    void Show(const CardFace::Content& content, bool onBoard) const;
    // Moves the badges and icons to their places, at once when the duration is 0.
    void Arrange(bool onBoard, float duration) const;
    // Those that flash and glow.
    std::vector<Ref<SpriteRenderer>> Glowing() const;

    // Moved by the animator alone, so that the rules may move the view's own object.
    Ref<SceneObject> body;
    Ref<Animator> animator;
    // Upright in its own space, in the lengths of CardFace.
    Ref<SceneObject> face;
    Ref<SceneObject> overlays;
    Ref<MeshRenderer> edge;
    Ref<BlobShadow> shadow;
    Ref<SpriteRenderer> back, outline, dottedOutline, front, art;
    Ref<WorldText> name, rules;
    std::array<Badge, CardFace::kBadgeCount> badges;
    Ref<CardIconRenderer> icons;
};

Ref<SpriteRenderer> AddFaceSprite(const Ref<SceneObject>& object, Shared<Sprite> picture, Vec2 size);
// On a new child.
Ref<WorldText> AddFaceText(const Ref<SceneObject>& parent, std::string name, CardFace::Box box, const TextStyle& style);
