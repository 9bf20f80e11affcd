#include "game/cards/CardData.h"

#include <stdexcept>

#include "engine/assets/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/registry/BehaviourClass.h"
#include "game/cards/CardFactory.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/run/GameGloabalState.h"
#include "game/run/SanManager.h"
#include "game/services/definitions/CardConfig.h"

namespace Game::Cards {
namespace {

bool IsAttack(const Shared<CardSkillSO>& skill) {
    const BehaviourClass* type = skill ? skill->SkillType() : nullptr;
    return type && type->Is<CS_Attack>();
}

} // namespace

CardData::CardData(const CardConfig& config)
    : CardName(config.CardName),
      CardType(config.CardType),
      CardRarity(config.CardRarity),
      CardClass(config.CardClass),
      IsXCost(config.IsXCost),
      ActualSunCost(config.sunCost),
      ActualDamage(config.StartAttackDamage),
      ActualAttackMultiplier(config.StartAttackMultiplier),
      MaxHealth(config.StartHealth),
      ActualAttackRange(config.AttackRange),
      MustAttackEven0Damage(config.MustAttackEven0Damage),
      plantableGridTypList(config.plantableGridTypList) {
    SetHealth(config.StartHealth);
    SetDefence(config.StartArmor);
    // First, because other skills look for the attack as they are added.
    if (IsCreature() && std::ranges::none_of(config.cardSkills, IsAttack)) {
        SkillEntries.push_back({CS_Attack::kAssetName, 1, false});
    }
    for (const auto& skill : config.cardSkills) {
        if (skill) SkillEntries.push_back({skill->name, 1, skill->IsMergeable});
    }
}

Shared<CardData> CardData::Clone() const {
    auto copy = MakeShared<CardData>(*this);
    copy->damageStack_ = MakeShared<Stack>();
    copy->customArtSpriteCache_ = nullptr;
    return copy;
}

void CardData::Fields(JsonRecord& json) {
    json("IsEnemy", IsEnemy);
    json("CardName", CardName);
    json("CardType", CardType);
    json("CardRarity", CardRarity);
    json("CardClass", CardClass);
    json("IsXCost", IsXCost);
    json("ActualSunCost", ActualSunCost);
    json("LastPaidSunCost", LastPaidSunCost);
    json("ActualDamage", ActualDamage);
    json("ActualAttackMultiplier", ActualAttackMultiplier);
    json("MaxHealth", MaxHealth);
    json("ActualAttackRange", ActualAttackRange);
    json("MustAttackEven0Damage", MustAttackEven0Damage);
    json("IsLakeSkilled", IsLakeSkilled);
    json("IsFireUpgraded", IsFireUpgraded);
    json("plantableGridTypList", plantableGridTypList);
    json("SkillEntries", SkillEntries);
    // Shared, so that a save writes the painting out without a copy of its own.
    Shared<const std::vector<std::uint8_t>> painting = CustomArtPngData;
    json.Bytes("CustomArtPngData", painting);
    json("Health", health_);
    json("Defence", defence_);
    if (json.IsReading()) {
        // Neither setter stores these, so a record that holds them was not written by a run.
        if (health_ < 0 || defence_ < 0 || defence_ > kMaxDefence) {
            throw std::invalid_argument(fmt::format("{} has health {} and armour {}", CardName, health_, defence_));
        }
        SetHealth(health_);
        SetDefence(defence_);
        SetCustomArtPng(painting ? *painting : std::vector<std::uint8_t>());
    }
}

void CardData::SetHealth(int value) {
    const bool unlimited = IsFriendlyCreature() && GameGloabalState::IgnoreFriendlyHealthUpperLimit;
    health_ = std::max(0, unlimited ? value : std::min(value, MaxHealth));
}

void CardData::SetDefence(int value) { defence_ = std::clamp(value, 0, kMaxDefence); }

int CardData::SunCost() const { return IsXCost ? 0 : std::max(0, costStack_->GetResult(ActualSunCost)); }

std::string CardData::DisplaySunCostText() const { return IsXCost ? "X" : std::to_string(SunCost()); }

// An enemy that strikes at all strikes for at least 1. Weakened to nothing in front of a plant that does no harm
// either, it would hold the battle for ever: neither could end the other, and the battle is only won with no enemy
// left.
int CardData::AttackDamage() const {
    const int floor = IsEnemy && ActualDamage > 0 ? 1 : 0;
    return std::max(floor, damageStack_->GetResult(ActualDamage));
}

int CardData::AttackMultiplier() const {
    return std::max(0, multiplierStack_->GetResult(ActualAttackMultiplier + RepeatVolleys));
}

int CardData::AttackRange() const { return rangeStack_->GetResult(ActualAttackRange); }

void CardData::ResetBonus() {
    multiplierStack_->ClearPass();
    rangeStack_->ClearPass();
    damageStack_->ClearPass();
}

void CardData::SetCustomArt(const Image* painting) {
    SetCustomArtPng(painting ? painting->EncodePng() : std::vector<std::uint8_t>());
}

void CardData::SetCustomArtPng(std::vector<std::uint8_t> png) {
    CustomArtPngData = png.empty() ? nullptr : MakeShared<const std::vector<std::uint8_t>>(std::move(png));
    customArtSpriteCache_ = nullptr;
}

Shared<Texture> CardData::PaintingTexture(std::span<const std::uint8_t> png) {
    // The board paints and imports at exactly its own size, so a larger picture was never painted here, and it
    // would cost its full size while it is decoded.
    const auto size = Image::PeekSize(png);
    if (!size) return nullptr;
    if (size->x > kPaintingSize.x || size->y > kPaintingSize.y) {
        Log::Warning("A painting of {} x {} is larger than the board", size->x, size->y);
        return nullptr;
    }
    return Texture::FromFile(png, kPaintingShownSize);
}

Shared<Sprite> CardData::GetCustomArtSprite() const {
    if (!HasCustomArt()) return nullptr;
    if (!customArtSpriteCache_) {
        customArtSpriteCache_ = Sprite::Create(PaintingTexture(*CustomArtPngData));
        if (!customArtSpriteCache_) return nullptr;
        customArtSpriteCache_->name = CardName + "_CustomArt";
    }
    return customArtSpriteCache_;
}

Shared<Sprite> CardData::GetDisplayArtSprite() const {
    if (auto painting = GetCustomArtSprite()) return painting;
    const auto config = CardFactory::GetCardConfig(CardType);
    if (config && SanManager::IsInLowSanMode) {
        if (auto uneasy = Sprite::Find(config->CardArt_LowSan)) return uneasy;
    }
    if (auto painting = defaultArtLookup(CardType)) return painting;
    return config ? Sprite::Find(config->CardArt) : nullptr;
}

} // namespace Game::Cards
