/*
 * Lets a test equip a card with skills and buffs by asset name, and prints cards and cells for
 * test messages. Names are looked up in ConfigLoader::SkillSODic, where Tune also puts its changed
 * copies, so later lookups find the tuned asset. An unknown name throws.
 */
#include "support/Unit.h"

#include <gtest/gtest.h>

#include "game/battle/CardGrid.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

const CardSkillSO& SkillNamed(const std::string& skillAsset) {
    const auto skill = ConfigLoader::SkillSODic.GetOr(skillAsset);
    if (!skill) throw std::invalid_argument("no skill asset with a class is named " + skillAsset);
    return *skill;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Spot spot) { return out << "row " << spot.row << " col " << spot.col; }

std::ostream& operator<<(std::ostream& out, const Unit& unit) {
    return unit ? out << EnumName(unit.Type()) << " at " << unit.Where() : out << "no card";
}

void Tune(const std::string& skillAsset, const Params& params) {
    // Works on a copy, so the object held under this name until now keeps its numbers. A second
    // call starts from the first one's result.
    const auto tuned = MakeShared<CardSkillSO>(SkillNamed(skillAsset));
    for (const Param& param : params) {
        EXPECT_TRUE(tuned->Attribute.HasAttribute(param.key)) << skillAsset << " has no " << param.key;
        tuned->Attribute.ModifyAttribute(param.key, param.text);
    }
    ConfigLoader::SkillSODic[skillAsset] = tuned;
}

Unit Unit::With(const std::string& skillAsset, int layers) const {
    // Layers count only for a buff; any other skill ignores them.
    if (SkillNamed(skillAsset).IsBuff) {
        card->SkillManager->AddCardBuff(skillAsset, layers);
    } else {
        card->SkillManager->AddCardSkill(skillAsset);
    }
    return *this;
}

Unit Unit::With(const std::string& skillAsset, const Params& params, int layers) const {
    // Must come first, since the call below looks the asset up again by name.
    Tune(skillAsset, params);
    return With(skillAsset, layers);
}

bool Unit::Has(const std::string& skillAsset) const {
    return card->SkillManager->IsContainsSkill(SkillNamed(skillAsset));
}

int Unit::Layers(const std::string& buffAsset) const {
    return card->SkillManager->GetbuffLayer(SkillNamed(buffAsset).ScriptObject);
}

Spot Unit::Where() const {
    // Also covers a Unit without a card, which gives row -1 col -1.
    if (!IsOnBoard()) return kOffBoard;
    return {Driver()->TargetGrid()->Row, Driver()->TargetGrid()->Col};
}
