#pragma once
// The painted figure across the table, which rises from behind its far edge, breathes and sways. The speaker owns it.

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

class Animator;
class SpriteRenderer;
struct Sprite;

class OpponentFigure final : public Component {
public:
    // Starts hidden.
    static Ref<OpponentFigure> Build(const Ref<SceneObject>& parent, Shared<Sprite> picture);

    // The pose and the running animation stay as they are.
    void SetPicture(Shared<Sprite> picture);
    const Shared<Sprite>& Picture() const;

    void PlayAppear();
    void PlayHide();
    // A small bob, for each syllable.
    void Nod() {
        nod_ = 1;
        ambient = false;
    }
    // What is in sight of the upper part of the picture, its head, on the interface, once the camera has come to
    // rest. None while hidden, behind the eye or out of the window.
    std::optional<Rect> HeadOnCanvas() const;

    void Update() override;

private:
    void Pose();

    Ref<SceneObject> body_;
    Ref<SpriteRenderer> face_;
    Ref<Animator> animator_;
    // 0 is gone, 1 fully risen.
    float presence_ = 0;
    float nod_ = 0;
    float age_ = 0;
};
