#pragma once
// A row of the settings window whose value is the index of one of its options.

#include "game/screens/settings/SettingElementBase.h"

class SettingTextSelector final : public SettingElementBase {
public:
    using SettingElementBase::SettingElementBase;

private:
    std::string Describe(int value) const override { return setting.options.at(value); }
};
