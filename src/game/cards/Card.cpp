/*
 * Builds a card's parts from its definition and moves the card from one table object to another.
 * Init has to run before SetDriver, which walks the skill manager that Init makes.
 */
#include "game/cards/Card.h"

#include "engine/core/Log.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/usage/CardUsage.h"
#include "game/cards/usage/UsageRegistry.h"
#include "game/services/definitions/CardConfig.h"

namespace Game::Cards {
namespace {

constexpr int kFirstEnemyType = 1000;

} // namespace

Card::~Card() {
    if (Usage) Guarded("dropping a card", [this] { Usage->Disbind(); });
}

void Card::Init() {
    // Without a definition or a usage entry Usage stays null, so the other methods test it before
    // use.
    if (const auto config = Config(); config && config->cardUsageConfig) {
        auto usage = Usage::UsageRegistry::Create(config->cardUsageConfig->ScriptObject);
        // The usage gets its own copy of the configuration, apart from the definition that cards
        // of this type share.
        usage->Init(this, MakeShared<CardUsageSO>(*config->cardUsageConfig));
        Usage = std::move(usage);
    }
    SkillManager = MakeShared<CardSkillManager>(this);
    // The manager is already stored in the card, so code that runs in here can reach it through
    // the card.
    SkillManager->InitSkill();
    describer = MakeShared<CardDescriber>(this);
}

Shared<const CardConfig> Card::Config() const { return CardFactory::GetCardConfig(cardData->CardType); }

bool Card::IsBoss() const {
    const auto config = Config();
    return config && config->IsBoss;
}

bool Card::IsPlantCard() const {
    const int number = static_cast<int>(cardData->CardType);
    return number >= 0 && number < kFirstEnemyType;
}

void Card::SetDriver(const Ref<CardDriver>& driver) {
    if (!driver) {
        Log::Info("Driver is null");
        return;
    }
    // The old object is let go first, even when it is the same one, so live skills see an unbind
    // before each new bind.
    UnBindDriver(driver_);
    if (Usage) Usage->SetDriver(driver);
    for (const auto& skill : SkillManager->GetSkillList()) {
        // driver_ is still null during these hooks, so a skill must use the argument and not
        // Driver().
        if (skill->IsAlive()) Guarded(skill->SkillSO->name, [&] { skill->OnDriverBind(driver); });
    }
    driver_ = driver;
    SkillManager->SetCardDriver(driver);
}

// Taken by value because SetDriver passes driver_ itself, which is reset below.
void Card::UnBindDriver(Ref<CardDriver> driverToUnbind) {
    if (!driverToUnbind || driverToUnbind != driver_) return;
    for (const auto& skill : SkillManager->GetSkillList()) {
        if (skill->IsAlive()) Guarded(skill->SkillSO->name, [&] { skill->OnDriverDisBind(driverToUnbind); });
    }
    SkillManager->SetCardDriver(nullptr);
    if (Usage) Usage->SetDriver(nullptr);
    driver_ = nullptr;
}

} // namespace Game::Cards
