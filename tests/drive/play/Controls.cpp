/*
 * Finds the interface's clickable controls by name and clicks them for the pilots. The list is
 * taken once, in the constructor, so a caller makes a new Controls after anything that may have
 * changed the screen. After each click, Use lets the game run for a moment.
 */
#include "drive/play/Controls.h"

#include "drive/GameSession.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kReactionSeconds = 0.6f;
}

Controls::Controls(GameSession& game)
    : game_(game), targets_(Filtered(PointerEvents::Targets(), std::mem_fn(&PointerTarget::clickable))) {}

std::optional<PointerTarget> Controls::Find(std::string_view name) const {
    // Of several controls with the same name, the first in the list is taken.
    for (const PointerTarget& target : targets_) {
        if (target.object && target.object->name == name) return target;
    }
    return std::nullopt;
}

std::vector<PointerTarget> Controls::Numbered(std::string_view prefix) const {
    return Filtered(targets_, [&](const PointerTarget& target) {
        if (!target.object) return false;
        const std::string& name = target.object->name;
        return name.starts_with(prefix) && ParseInt(name.substr(prefix.size()));
    });
}

bool Controls::Use(const std::optional<PointerTarget>& target) const {
    if (!target) return false;
    game_.Click(target->point);
    game_.Wait(kReactionSeconds);
    return true;
}

std::string TextOf(const Ref<SceneObject>& object) {
    std::string text;
    for (const auto& label : object->GetAllInChildren<Text>()) {
        // Only the label's own switch is asked, not those of its parents.
        if (label->Object()->IsActiveSelf()) text += label->GetText() + '\n';
    }
    return text;
}
