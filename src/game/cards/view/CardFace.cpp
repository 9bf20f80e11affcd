/*
 * Turns a card into the texts and numbers its face shows, and holds the looks and places that go
 * with them. Read is the entry: it takes the rules text from SkillNames for a creature or from
 * PrintedRule for another card, then fills in the badge numbers that apply and leaves the others
 * unset. The remaining functions look up or compute a style, a colour, a position or a picture.
 */
#include "game/cards/view/CardFace.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "game/cards/Card.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/description/TextTokens.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/TAG_AttackRange.h"
#include "game/effects/widgets/Theme.h"

namespace CardFace {
namespace {

constexpr int kIconsPerColumn = 3;
constexpr Vec2 kIconSpacing{124, -92};
constexpr Color kBrightPaper = Color::Hex(0xfff6e0);

// Indexed by Badge, so the rows must keep the order of the enum.
constexpr std::array<BadgeLook, kBadgeCount> kLooks{{
    {"Sun", {{-148, 230}, 132}, {{-150, 232}, 156}, Palette::kInk, Color::Hex(0xf6d472)},
    {"Range", {{-42, -228}, 92}, {{-42, -228}, 92}, Palette::kInk, Color::Hex(0xc9d6a0)},
    {"Attack", {{-140, -220}, 144}, {{-108, -176}, 236}, Palette::kInk, Color::Hex(0xe2e2dc)},
    {"Health", {{140, -222}, 138}, {{106, -180}, 222}, kBrightPaper, Color::Hex(0x3a140e)},
    {"Armor", {{42, -228}, 88}, {{-134, 16}, 168}, Palette::kInk, Color::Hex(0xc0d6e4)},
}};

// Damage 3 with multiplier 2 reads 3x2; a multiplier of 1 or less leaves just 3.
std::string AttackText(const CardData& data) {
    const int multiplier = data.AttackMultiplier();
    return multiplier < 2 ? std::to_string(data.AttackDamage()) : fmt::format("{}x{}", data.AttackDamage(), multiplier);
}

std::string SkillNames(const Card& card) {
    std::string names;
    for (const auto& skill : card.SkillManager->GetSkillList()) {
        const CardSkillSO& so = *skill->SkillSO;
        // The attack range is left out because Read gives it a badge of its own.
        if (so.IsBuff || so.name == TAG_AttackRange::kAssetName || skill->ShouldHideInfo()) continue;
        names += (names.empty() ? "" : "、") + so.SkillName;
    }
    return names;
}

// The face has no room for the icon and the larger names of a tooltip line.
std::string PrintedRule(const Card& card) {
    std::string rule = card.describer->GetDescription();
    // The 2 stands for the brackets themselves: a mark of 3 characters removes 5.
    if (const auto mark = LeadingWord(rule, '[', ']'); !mark.empty()) rule.erase(0, mark.size() + 2);
    return ReplaceAll(rule, "<size=125%>", "<size=100%>");
}

} // namespace

// The maximum follows the health in smaller figures, so that the two never run together into one number.
std::string HealthOfMax(int health, int maxHealth) { return fmt::format("{}<size=55%>/{}</size>", health, maxHealth); }

const BadgeLook& LookOf(Badge badge) { return kLooks.at(badge); }

TextStyle NumberStyle(Badge badge) {
    return {.size = 64,
            .minSize = 30,
            .wrap = false,
            .bold = true,
            .outlineWidth = 0.06f,
            .outlineColor = LookOf(badge).haloColor};
}

Color CostInk(Color color) { return color == Colors::kWhite ? Palette::kInk : (color * 0.75f).WithAlpha(1); }

// Index 4 is column 1, row 1 and lands at (-124, -92), one step left and one down: the column is
// negated here, and the row by the negative y spacing.
Vec2 IconPosition(int index) {
    const int column = index / kIconsPerColumn;
    return Vec2(-column, index % kIconsPerColumn) * kIconSpacing;
}

Content Read(const Card& card, bool showMaxHealth) {
    const CardData& data = *card.cardData;
    Content content{.name = data.CardName, .isCreature = data.IsCreature()};
    content.rules = data.IsCreature() ? SkillNames(card) : PrintedRule(card);
    if (!data.IsEnemy) content.numbers[kSun] = data.DisplaySunCostText();
    if (data.Defence() > 0) content.numbers[kArmor] = std::to_string(data.Defence());
    // Cost and armour are settled above because they do not depend on being a creature; attack,
    // range and health do.
    if (!data.IsCreature()) return content;

    if (data.AttackDamage() > 0 || data.MustAttackEven0Damage) content.numbers[kAttack] = AttackText(data);
    if (const auto range = card.SkillManager->TryGetSkill<TAG_AttackRange>(); range && !range->ShouldHideInfo()) {
        content.numbers[kRange] = std::to_string(data.AttackRange());
    }
    content.numbers[kHealth] =
        showMaxHealth ? HealthOfMax(data.Health(), data.MaxHealth) : std::to_string(data.Health());
    if (data.MaxHealth != 0) {
        // The casts come before the division, which in integers would give 0 for 3 of 4 instead of
        // 0.75. Health above the maximum counts as full.
        content.healthShare = Clamp01(static_cast<float>(data.Health()) / static_cast<float>(data.MaxHealth));
    }
    return content;
}

Shared<Sprite> Picture(const std::string& name) { return Sprite::Load("Image/CardFrame/" + name); }

} // namespace CardFace
