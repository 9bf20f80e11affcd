#pragma once
// The list of suggestions that stands on the console's input line. It owns its panel, which shows only with some.

#include "game/effects/widgets/Kit.h"

namespace Quillon::SimpleConsole {

class Selector final : public Component {
public:
    static Ref<Selector> Build(const Ref<SceneObject>& parent);

    void DisplaySuggestion(const std::vector<std::string>& suggestions);

private:
    Ref<Text> list_;
};

} // namespace Quillon::SimpleConsole
