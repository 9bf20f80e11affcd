#pragma once
// A fixed, centred hover text for its interface element:  button->Object()->Add<UIInfo>("查看卡组");

#include <string>

#include "game/card_ui/description/UIInfoDynamic.h"

class UIInfo final : public UIInfoDynamic {
public:
    // `size` counts half canvas units, so 24 is body text.
    explicit UIInfo(const std::string& description, const std::string& color = "#FFFFFF", float size = 24);
};
