#pragma once
// What an event's script may do to the run. It holds no state, and without a run nothing here has any effect.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/GameEnums.h"
#include "game/services/definitions/ItemType.h"
#include "game/services/seeds/IGameRandom.h"

class Player;

namespace EventEffectBridge {

// None outside a run.
Ref<Player> CurrentPlayer();
// A new generator on the run's stream for event effects. Every draw takes one of its own, so that each costs the
// stream one use, and a continued run draws what it drew before.
Shared<IGameRandom> CreateEventRandom();
// A position in a list of that size.
int DrawIndex(std::size_t count);

// A payment that the player cannot make, or would not survive, changes nothing and answers false.
bool SpendMoney(int amount);
bool LoseMaxHp(int amount);
bool LoseHp(int amount);

void GainMoney(int amount);
bool GainMaxHpAndHealToFull(int amount);
// A relic that the player owns may be drawn from the list, and is then no gain.
void GainItem(ItemType itemType);
void GainRandomItem(const std::vector<ItemType>& itemTypes);
void GainRandomItemFromPool();
bool OpenScene(SceneType sceneType);
bool IsMobilePlatform();

void GainCard(CardType cardType);
void GainCards(CardType cardType, int count);
void GainRandomCard(const std::vector<CardType>& cardTypes);
void GainRandomCurseCard();
// Returns how many were replaced.
int ReplaceAllCards(CardType sourceType, CardType targetType);

// Pick requests close the event panel and return at once; the pick dialog opens a frame later, if any card qualifies.
// A loss that comes first is not paid back.
using Hint = std::optional<std::string>;
// The fallback stands in for a missing or blank hint.
std::string HintOr(const Hint& custom, std::string fallback);
void RequestSelectCardsAndRemoveThenGainCards(int removeCount, CardType rewardCardType, int rewardCount,
                                              const Hint& customHint = {});
void RequestSelectSkillAddTag(const std::string& skillName, const Hint& customHint = {});
void RequestLoseMaxHpThenSelectSkillAddTag(int maxHpLoss, const std::string& skillName, const Hint& customHint = {});
void RequestLoseMaxHpThenSelectSkillAddTagAndCost(int maxHpLoss, const std::string& skillName, int costDelta,
                                                  const Hint& customHint = {});
void RequestEventPickSkillForLoyaltyAfterMaxHpLoss(std::optional<int> maxHpLoss = {});
void RequestEventPickSkillForExhaust();
void RequestSelectPlantForFragilePowerTrade(const Hint& customHint = {});
void RequestSelectPlantsForMaxHealthBonus(int maxSelectCount, int maxHealthBonus, const Hint& customHint = {});
void RequestSelectRandomPlantsToGain(int candidateCount, int selectCount, const Hint& customHint = {});
void RequestTransformCardsAndGainWither(int transformCount, int witherCount, const Hint& customHint = {});
void RequestTransformCards(int transformCount, const Hint& customHint = {});
void RequestLoseHpThenTransformCards(int hpLoss, int transformCount, const Hint& customHint = {});
// The picked card is then painted on the sketch board, for a reward between the two amounts (1 and 100).
void RequestPaintCardAndGainRandomMoney(std::optional<int> minMoney = {}, std::optional<int> maxMoney = {},
                                        const Hint& customHint = {});

} // namespace EventEffectBridge
