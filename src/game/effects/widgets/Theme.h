#pragma once
// The colours, text sizes and stacking order that every screen shares.

#include "engine/core/Color.h"

namespace Palette {
inline constexpr Color kInk = Color::Hex(0x241b16);
inline constexpr Color kFadedInk = Color::Hex(0x6b5a48);
inline constexpr Color kPaper = Color::Hex(0xe8dcc0);
inline constexpr Color kSun = Color::Hex(0xe8b63f);
inline constexpr Color kLeaf = Color::Hex(0x5d6b3c);
inline constexpr Color kRare = Color::Hex(0x3f6580);
inline constexpr Color kEpic = Color::Hex(0xbd7429);
inline constexpr Color kBlood = Color::Hex(0xa8402f);
inline constexpr Color kVenom = Color::Hex(0x7a548c);
inline constexpr Color kDeepWater = Color::Hex(0x34505a);
inline constexpr Color kDesk = Color::Hex(0x4a3020);
// Laid over the scene behind a window.
inline constexpr Color kShade = Color::Hex(0x0d0907, 0.68f);
} // namespace Palette

// In canvas units, of which one is 1.6 pixels at 1280x720.
namespace FontSize {
inline constexpr float kSmallest = 9;
inline constexpr float kSmall = 10.5f;
inline constexpr float kBody = 12.5f;
inline constexpr float kButton = 14;
inline constexpr float kHeading = 17;
inline constexpr float kTitle = 28;
} // namespace FontSize

// Sort orders of canvases, from the lowest up. There is room between them for neighbours.
namespace CanvasOrder {
inline constexpr int kRoom = 0;
inline constexpr int kHud = 100;
inline constexpr int kFloatText = 130;
inline constexpr int kTopBar = 150;
inline constexpr int kPanel = 200;
inline constexpr int kAtlas = 220;
inline constexpr int kCollection = 240;
inline constexpr int kFormula = 260;
inline constexpr int kDialog = 300;
inline constexpr int kEffects = 400;
inline constexpr int kSettings = 500;
inline constexpr int kConfirm = 600;
inline constexpr int kNotice = 650;
inline constexpr int kTooltip = 700;
inline constexpr int kLoss = 750;
inline constexpr int kCover = 800;
inline constexpr int kConsole = 900;
} // namespace CanvasOrder
