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
float Amount(const std::string& text, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(text, match, pattern) ? std::stof(match[1]) : 0;
}

// Built once: building a pattern costs far more than a search with it.
const std::regex kMarkup("<[^>]*>| ");
const std::regex kSanityLost("失去(\\d+)点理智");
const std::regex kSanityHealed("回复(\\d+)点理智");
const std::regex kLimitRaised("理智上限\\+(\\d+)");
const std::regex kLimitLowered("理智上限-(\\d+)");
const std::regex kCoinsGained("获得(\\d+)金币");
const std::regex kCoinsSpent("(?:失去|支付|花费)(\\d+)金币");

} // namespace

float OptionValue(const std::string& text, const PlayerData& player) {
    const std::string plain = std::regex_replace(text, kMarkup, "");
    const auto sanity = static_cast<float>(player.Health());
    const auto missing = static_cast<float>(player.MaxHealth()) - sanity;
    const float lost = Amount(plain, kSanityLost);
    if (lost >= sanity) return kFatal;

    const float sanityWorth = 35 / sanity;
    const float healed = plain.find("回复全部理智") != std::string::npos ? missing : Amount(plain, kSanityHealed);
    float value = sanityWorth * (std::min(missing, healed) - lost);
    value += kLastingWorth * sanityWorth * (Amount(plain, kLimitRaised) - Amount(plain, kLimitLowered));
    value += kCoinWorth * (Amount(plain, kCoinsGained) - Amount(plain, kCoinsSpent));
    for (const auto& [word, worth] : kWords) {
        if (plain.find(word) != std::string::npos) value += worth;
    }
    return value;
}
