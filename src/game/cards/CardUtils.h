#pragma once
// The colours and frames of cards.

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "game/cards/AttackData.h"

class CardUtils {
public:
    // Turns each tag pair named in the colour table, such as <buff>...</buff>, into a colour tag.
    static std::string ReplaceStrColor(std::string_view origin);
    // Green for a change of layers that helps the card, pale red for any other.
    static Color GetBuffColor(const CardBuff& buff, int delta);

    static Shared<Sprite> GetCardBackSprite(const CardConfig& config);
    static Shared<Sprite> GetCardFrontSprite(const CardData& data);

    static const char* GetHurtFloatTextColor(AttackType attackType);
    static const char* GetShieldDamageFloatTextColor() { return "#BBBBBBFF"; }
    static const char* GetHealthDamageFloatTextColor() { return "#FFFFFFFF"; }
    static const char* GetHealFloatTextColor() { return "#66FF66ff"; }
    static const char* GetDefenceFloatTextColor() { return "#CCCCCCff"; }
};
