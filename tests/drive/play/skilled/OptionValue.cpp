#include "drive/play/skilled/OptionValue.h"

#include <regex>

#include "game/run/PlayerData.h"

namespace {

constexpr float kFatal = -1000;
// Sanity that can never come back costs more than sanity lost once: every rest heals less from then on.
constexpr float kLastingWorth = 1.5f;

constexpr std::pair<const char*, float> kWords[] = {
    {"遗物", 12}, {"升级", 8}, {"获得", 4}, {"复制", 6}, {"融合", 6}, {"删除", 3}, {"攻击", 4}, {"诅咒", -14},
};

// The number that the pattern captures, or 0.
float Amount(const std::string& text, const char* pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? std::stof(match[1]) : 0;
}

} // namespace

float OptionValue(const std::string& text, const PlayerData& player) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>| "), "");
    const auto sanity = static_cast<float>(player.Health());
    const auto missing = static_cast<float>(player.MaxHealth()) - sanity;
    const float lost = Amount(plain, "失去(\\d+)点理智");
    if (lost >= sanity) return kFatal;

    const float sanityWorth = 35 / sanity;
    const float healed = plain.find("回复全部理智") != std::string::npos ? missing : Amount(plain, "回复(\\d+)点理智");
    float value = sanityWorth * (std::min(missing, healed) - lost);
    value += kLastingWorth * sanityWorth * (Amount(plain, "理智上限\\+(\\d+)") - Amount(plain, "理智上限-(\\d+)"));
    value += kCoinWorth * (Amount(plain, "获得(\\d+)金币") - Amount(plain, "(?:失去|支付|花费)(\\d+)金币"));
    for (const auto& [word, worth] : kWords) {
        if (plain.find(word) != std::string::npos) value += worth;
    }
    return value;
}
