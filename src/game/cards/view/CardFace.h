#pragma once
// What a card's face shows and where, shared by the face on the table and the one on a canvas. Lengths are pixels of
// the frame pictures, from the card's centre with y up.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"
#include "game/cards/CardsFwd.h"

namespace CardFace {

struct Box {
    Vec2 centre;
    Vec2 size;
};

// A badge or an icon: all are square.
struct Spot {
    Vec2 centre;
    float size;
};

inline constexpr Vec2 kSize{410, 574};
inline constexpr Vec2 kOutlineSize{442, 606};
inline constexpr Box kArt{{0, 71}, {360, 240}};
inline constexpr Box kName{{44, 233}, {270, 84}};
// Without a cost in the corner.
inline constexpr Box kWideName{{0, 233}, {364, 84}};
inline constexpr Box kRules{{0, -150}, {352, 184}};
// Above a creature's badges.
inline constexpr Box kCreatureRules{{0, -107}, {350, 106}};
inline constexpr TextStyle kNameStyle{.size = 62, .minSize = 42, .wrap = false, .bold = true};
inline constexpr TextStyle kBoardNameStyle{.size = 78, .minSize = 52, .wrap = false, .bold = true};
inline constexpr TextStyle kRulesStyle{.size = 48, .minSize = 34, .lineSpacing = 0.92f};

// In the order drawn.
enum Badge { kSun, kRange, kAttack, kHealth, kArmor, kBadgeCount };

struct BadgeLook {
    const char* picture;
    Spot inHand;
    Spot onBoard;
    Color numberColor;
    Color haloColor;
};
const BadgeLook& LookOf(Badge badge);
// Badges and icons are built at this size and then scaled.
inline constexpr float kUnit = 100;
inline constexpr Vec2 kNumberBox{92, 90};
TextStyle NumberStyle(Badge badge);
// What the lost share of the heart looks like.
inline constexpr Color kEmptyHeart{0.34f, 0.36f, 0.38f};
// White is the ordinary ink; any other colour is darkened until it reads on the sun.
Color CostInk(Color color);

// The first icon; the others follow downwards and then in columns to the left.
inline constexpr Spot kFirstIcon{{146, 152}, 80};
inline constexpr Spot kFirstIconOnBoard{{150, 160}, 112};
inline constexpr Box kLayerNumber{{-72, -6}, {100, 120}};
inline constexpr TextStyle kLayerStyle{
    .size = 92, .minSize = 70, .align = Align::Right, .wrap = false, .bold = true, .outlineWidth = 0.12f};
// In units of kUnit, relative to the first.
Vec2 IconPosition(int index);

struct Content {
    std::string name;
    // A creature lists the names of its skills.
    std::string rules;
    bool isCreature = false;
    // A badge without a number is hidden.
    std::array<std::optional<std::string>, kBadgeCount> numbers;
    // None when the card has no maximum health.
    std::optional<float> healthShare;
};
Content Read(const Card& card, bool showMaxHealth);
// The health badge's text when it shows the maximum too.
std::string HealthOfMax(int health, int maxHealth);

// One of the pictures in Image/CardFrame.
Shared<Sprite> Picture(const std::string& name);

} // namespace CardFace
