#pragma once
// Forward declarations of the card model, with its common names brought into the global namespace.
// Cards, their data, skills and hits are held by Shared; scene components such as CardDriver by Ref.

#include "engine/core/Ref.h"

struct AttackData;
struct CardSkillSO;
struct HealData;
struct SkillExecuteContext;
struct Sprite;
class CardDriver;
class CardGrid;
class CardInventory;
class CardSkillInfo;
class CardView;
class FormulaManager;
class ICardDriver;

namespace Game::Cards {
struct CardConfig;
struct MergeSO;
class Card;
class CardData;
class CardDescriber;
class CardFactory;
namespace Buff {
class CardBuff;
class CardSkillManager;
} // namespace Buff
namespace Skill {
class CardSkillBase;
} // namespace Skill
namespace Usage {
class CardUsage;
} // namespace Usage
} // namespace Game::Cards

namespace Game::UI {
class UICardDriver;
} // namespace Game::UI

using Game::Cards::Card;
using Game::Cards::CardConfig;
using Game::Cards::CardData;
using Game::Cards::CardDescriber;
using Game::Cards::CardFactory;
using Game::Cards::MergeSO;
using Game::Cards::Buff::CardBuff;
using Game::Cards::Buff::CardSkillManager;
using Game::Cards::Skill::CardSkillBase;
using Game::Cards::Usage::CardUsage;
using Game::UI::UICardDriver;
