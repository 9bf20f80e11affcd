#pragma once
// The button of one pile of the battle: it shows how many cards the pile holds, and a click opens them.

#include <string>

#include "engine/scene/Component.h"

class AnimatedText;
class CardPileDisplayer;
struct Placement;

class PileButton final : public Component {
public:
    // `icon` (of Image/UI) is the object's name too; `caption` heads its hover text and the pile's view. About 44x44.
    static Ref<PileButton> Build(const Ref<SceneObject>& parent, const std::string& icon, const std::string& caption,
                                 const Placement& placement, const Ref<CardPileDisplayer>& target);

    void Update() override;

    Ref<CardPileDisplayer> target;
    Ref<AnimatedText> Text_CardsCount;
};
