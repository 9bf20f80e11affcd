#pragma once
// The panel on which the lake offers its skills and the chest its relics. It owns the options, which are named
// "Option_" and their place in the row.

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

struct CardSkillSO;
class UpgradeOptionElement;
namespace Game::ITEM {
struct ItemSO;
}

class UpgradeOptionUI final : public Component {
public:
    // Starts closed. A modal one shades the room, and has a button that goes back to it.
    static Ref<UpgradeOptionUI> Build(const Ref<SceneObject>& canvas, Vec2 offset, bool modal);

    void ShowPanel();
    void ClosePanel() { Object()->SetActive(false); }
    void Clear();

    void DisplayUpgrade(const CardSkillSO& so, Action onConfirm);
    void DisplayItem(const Game::ITEM::ItemSO& so, Action onConfirm);

private:
    void AddOption(const std::string& icon, const std::string& name, const std::string& description, Action onConfirm);

    Ref<SceneObject> elementParent_;
    int optionCount_ = 0;
};
