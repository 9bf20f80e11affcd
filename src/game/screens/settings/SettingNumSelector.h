#pragma once
// A row of the settings window whose value is shown as a number.

#include "game/screens/settings/SettingElementBase.h"

class SettingNumSelector final : public SettingElementBase {
public:
    using SettingElementBase::SettingElementBase;

private:
    std::string Describe(int value) const override { return std::to_string(value); }
};
