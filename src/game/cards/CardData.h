#pragma once
// The state of one card: what the deck holds and the run saves. Instances are shared and compare by identity.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "game/cards/CardsFwd.h"
#include "game/cards/SkillEntryData.h"
#include "game/services/IntValueCaculator.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/GameEnums.h"

class Image;
class JsonRecord;
class Texture;

namespace Game::Cards {

class CardData {
public:
    using Stack = IntValueCaculator::IntValueCaculater;
    static constexpr int kMaxDefence = 999;

    CardData() = default;
    explicit CardData(const CardConfig& config);

    // A copy with an empty damage stack. It shares the multiplier, range and cost stacks with this one.
    Shared<CardData> Clone() const;
    Shared<CardData> ShallowClone() const { return Clone(); }
    // A copy with empty stacks of its own, for a second entry of the deck.
    Shared<CardData> IndependentCopy() const {
        auto copy = Clone();
        copy->multiplierStack_ = MakeShared<Stack>();
        copy->rangeStack_ = MakeShared<Stack>();
        copy->costStack_ = MakeShared<Stack>();
        return copy;
    }

    // The saved form, which leaves the stacks out.
    void Fields(JsonRecord& json);

    int Health() const { return health_; }
    // Clamped to 0..MaxHealth, unless a relic lifts the limit for friendly creatures. Reaching 0 here kills nobody.
    void SetHealth(int value);
    int Defence() const { return defence_; }
    void SetDefence(int value);
    bool IsCreature() const { return CardClass == ::CardClass::Creature; }
    bool IsFriendlyCreature() const { return IsCreature() && !IsEnemy; }

    // The base values after their stacks.
    int SunCost() const;
    std::string DisplaySunCostText() const;
    int AttackDamage() const;
    int AttackMultiplier() const;
    int AttackRange() const;

    Stack& AttackDamageCalculator() const { return *damageStack_; }
    Stack& AttackMultiplierCalculator() const { return *multiplierStack_; }
    Stack& AttackRangeCalculator() const { return *rangeStack_; }
    Stack& SunCostCalculator() const { return *costStack_; }
    // Empties every stack but the cost's.
    void ResetBonus();

    // The sketch board's size, and so every painting's. A larger one, which only an edited file holds, is refused
    // before it is decoded, and the card shows its printed picture.
    static constexpr Vec2Int kPaintingSize{1800, 1200};
    // The most of a painting that a card shows: half the board. No card is drawn wider than about a ninth of the
    // window (the atlas's and a tooltip's, under 300 pixels at 2560 by 1440), and its art is 360 of its 410 pixels,
    // so the art reaches this only in a window past 8000 pixels wide. The board decodes the whole picture itself.
    static constexpr Vec2Int kPaintingShownSize = kPaintingSize / 2;
    // A painting's picture as cards show it, halved to kPaintingShownSize and drawn just as the whole picture would
    // be, shared by every card and every stored painting with the same bytes; none when the bytes cannot be decoded
    // or the picture is larger than the board.
    static Shared<Texture> PaintingTexture(std::span<const std::uint8_t> png);

    bool HasCustomArt() const { return CustomArtPngData != nullptr; }
    // Null takes the painting off.
    void SetCustomArt(const Image* painting);
    Shared<Sprite> GetCustomArtSprite() const;
    // This card's painting, the low-sanity picture, the player's painting for the type, or the printed picture.
    Shared<Sprite> GetDisplayArtSprite() const;
    // Answers the painting that the player chose for every card of a type, or none. The sketch board sets it.
    static inline Callback<Shared<Sprite>(::CardType)> defaultArtLookup;

    bool IsEnemy = false;
    std::string CardName;
    ::CardType CardType{};
    ::CardRarity CardRarity{};
    ::CardClass CardClass{};
    bool IsXCost = false;
    int ActualSunCost = 0;
    int LastPaidSunCost = 0;
    int ActualDamage = 0;
    int ActualAttackMultiplier = 1;
    int MaxHealth = 0;
    int ActualAttackRange = 0;
    bool MustAttackEven0Damage = false;
    bool IsLakeSkilled = false;
    bool IsFireUpgraded = false;
    std::vector<GridType> plantableGridTypList;
    // The skill manager keeps these in step with the live skills.
    std::vector<SkillEntryData> SkillEntries;
    // Change it through SetCustomArt. Never empty; shared with the card's clones, which a battle makes of every card.
    Shared<const std::vector<std::uint8_t>> CustomArtPngData;
    // The volleys that a repeat skill adds; it sets them at every build, so they are not saved. They are no pass,
    // because a pass added in battle would reach the deck through the shared stack.
    int RepeatVolleys = 0;

private:
    void SetCustomArtPng(std::vector<std::uint8_t> png);

    Shared<Stack> damageStack_ = MakeShared<Stack>();
    Shared<Stack> multiplierStack_ = MakeShared<Stack>();
    Shared<Stack> rangeStack_ = MakeShared<Stack>();
    Shared<Stack> costStack_ = MakeShared<Stack>();
    int health_ = 0;
    int defence_ = 0;
    mutable Shared<Sprite> customArtSpriteCache_;
};

} // namespace Game::Cards

using CardDataList = std::vector<Shared<CardData>>;
