/*
 * Wraps the text in colour and size tags once, on construction.
 */
#include "game/card_ui/description/UIInfo.h"

#include <fmt/core.h>

UIInfo::UIInfo(const std::string& description, const std::string& color, float size) {
    SetMessage({fmt::format("<color={0}><size={1}>{2}</size></color>", color, size, description), Align::Center});
}
