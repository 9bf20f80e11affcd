#pragma once
// Shows a description while the pointer is over a cell. The cell's outlines share it, and it ends with the last one.

#include <string>

#include "engine/scene/Component.h"

namespace Game::Cards::Skill {

class GridIndicatorHoverTip final : public Component {
public:
    // The description added last is the one shown.
    void AddSource(std::string content);
    void RemoveSource();
    int SourceCount() const { return sourceCount_; }

    void Update() override;
    void OnDisable() override { SetShown(false); }

private:
    void SetShown(bool shown);

    int sourceCount_ = 0;
    std::string content_;
    bool shown_ = false;
};

} // namespace Game::Cards::Skill
