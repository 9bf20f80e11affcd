#pragma once
// The atlas's page selector, which it owns. A page opens over it, so closing the page comes back here.

#include "engine/scene/Component.h"

class ModalWindow;

class AtlasUI final : public Component {
public:
    // With its PlantAtalas on the same object. Starts closed.
    static Ref<AtlasUI> Build();

    void OpenSelector();
    void CloseSelector();

    void Update() override;
    void OnDisable() override;

private:
    Ref<ModalWindow> SeletorUI;
};
