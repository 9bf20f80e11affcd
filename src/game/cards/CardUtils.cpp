/*
 * Picks the colours and pictures for cards and their floating texts, and turns the colour tags in
 * card texts into rich text. The functions keep no state: each answer follows from the arguments
 * and from loaded assets. Frames go through one choice by rarity, and tagged text is cut up by
 * ReplaceStrColor and dressed by Colorize.
 */
#include "game/cards/CardUtils.h"

#include <array>

#include "engine/assets/Definitions.h"
#include "engine/render/Sprite.h"
#include "game/cards/CardData.h"
#include "game/cards/description/TextTokens.h"
#include "game/cards/skill/CardBuff.h"
#include "game/cards/view/CardFace.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/StrColorSettingSO.h"

namespace {

constexpr Color kHelpfulChange = Color::Hex(0x77ff4e);
constexpr Color kHarmfulChange{1, 0.8f, 0.8f};

// The names must be in the order Normal, Rare, Epic. A rarity outside these gives null.
Shared<Sprite> FrameByRarity(CardRarity rarity, const std::array<const char*, 3>& names) {
    switch (rarity) {
        case CardRarity::Normal: return CardFace::Picture(names[0]);
        case CardRarity::Rare: return CardFace::Picture(names[1]);
        case CardRarity::Epic: return CardFace::Picture(names[2]);
    }
    return nullptr;
}

std::string Colorize(std::string text, const RichTextSetting& setting) {
    for (const std::string& mark : setting.additionalMark) {
        // A mark holds an opening and a closing tag in one string. It is cut after its first
        // closing bracket, and the halves go before and after the text. Later marks wrap earlier
        // ones, and the colour goes outermost. A mark without that bracket, or starting with it,
        // is skipped.
        const auto split = mark.find('>');
        if (split == std::string::npos || split == 0) continue;
        text.insert(0, mark, 0, split + 1);
        text.append(mark, split + 1);
    }
    return fmt::format("<color=#{}>{}</color>", setting.color.ToHex(), text);
}

} // namespace

std::string CardUtils::ReplaceStrColor(std::string_view origin) {
    const auto table = Definitions::Load<StrColorSettingSO>(StrColorSettingSO::kAssetName);
    std::string result;
    while (!origin.empty()) {
        const std::string_view tag = LeadingWord(origin, '<', '>');
        const std::string closing = tag.empty() ? "" : fmt::format("</{}>", tag);
        // The closing tag is sought only up to the next line break, so a tag left open on its line
        // stays plain text and cannot colour later lines.
        const auto end = tag.empty() ? origin.npos : origin.substr(0, origin.find('\n')).find(closing);
        if (end == origin.npos) {
            // Plain text runs on to the next tag that could open.
            const auto plain = std::max<std::size_t>(1, std::min(origin.find('<', 1), origin.size()));
            // At least one character is taken, so the loop moves on even when the text starts with
            // a bracket that opens nothing.
            result += origin.substr(0, plain);
            origin.remove_prefix(plain);
            continue;
        }
        // Steps over the tag and its two brackets: for a tag of 3 letters the inner text starts at
        // 5.
        const auto start = tag.size() + 2;
        if (const RichTextSetting* setting = table->replaceColorDic.Find(tag)) {
            result += Colorize(std::string(origin.substr(start, end - start)), *setting);
        } else {
            // An unknown tag is copied whole with its contents, so known tags nested inside it are
            // not replaced.
            result += origin.substr(0, end + closing.size());
        }
        origin.remove_prefix(end + closing.size());
    }
    return result;
}

Color CardUtils::GetBuffColor(const CardBuff& buff, int delta) {
    // Gaining a debuff or losing a buff is harmful; the other two cases are helpful.
    return (delta > 0) == buff.IsDebuff() ? kHarmfulChange : kHelpfulChange;
}

Shared<Sprite> CardUtils::GetCardBackSprite(const CardConfig& config) {
    return FrameByRarity(config.CardRarity, {"cardBack_Plant", "cardBack_Plant_Blue", "cardBack_Plant_Gold"});
}

Shared<Sprite> CardUtils::GetCardFrontSprite(const CardData& data) {
    // Class is tested before side, so an enemy's Skill or Status card keeps the front of its
    // class. The enemy front ignores rarity.
    if (data.CardClass == CardClass::Skill) {
        return FrameByRarity(data.CardRarity, {"cardFront_Skill", "cardFront_Skill_Rare", "cardFront_Skill_Epic"});
    }
    if (data.CardClass == CardClass::Status) return CardFace::Picture("cardFront_Status");
    if (data.IsEnemy) return CardFace::Picture("cardFront_Enemy");
    return FrameByRarity(data.CardRarity, {"cardFront_Plant_Normal", "cardFront_Plant_Rare", "cardFront_Plant_Epic"});
}

const char* CardUtils::GetHurtFloatTextColor(AttackType attackType) {
    switch (attackType) {
        case AttackType::Skill: return "#ffe600ff";
        case AttackType::Electronic: return "#0affc6ff";
        case AttackType::Poisonous: return "#bb40afff";
        default: return "#ffffffff";
    }
}
