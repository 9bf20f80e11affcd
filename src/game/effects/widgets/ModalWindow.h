#pragma once
// A window over a shaded scene that keeps the pointer to itself while it is open. It sits on a canvas object of its
// own, whose active state is its open state. Made by Kit::Modal.

#include "engine/scene/SceneObject.h"

class Text;

class ModalWindow final : public Component {
public:
    ModalWindow(const Ref<SceneObject>& panel, const Ref<SceneObject>& body, const Ref<Text>& title)
        : panel_(panel), body_(body), title_(title) {}

    // With a short fade and a sound. Opening an open window, or closing a closed one, does nothing.
    void Open();
    void Close();
    bool IsOpen() const { return Object()->IsActiveSelf(); }

    const Ref<SceneObject>& Panel() const { return panel_; }
    // The space inside the panel's frame and under its title.
    const Ref<SceneObject>& Body() const { return body_; }
    // None for a window made without a title.
    const Ref<Text>& Title() const { return title_; }

private:
    Ref<SceneObject> panel_;
    Ref<SceneObject> body_;
    Ref<Text> title_;
};
