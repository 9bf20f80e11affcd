/*
 * Supplies the skills and buffs that the card tests hang on their cards, and the fixture that
 * makes them known by name. The skill classes report their hooks into the shared trace or act on
 * the card, and the fixture's constructor ties asset names to these classes and to some of the
 * game's own. Tests then ask for a skill by its asset name, and may define a name again to replace
 * its entry.
 */
#include "game/cards/CardRules.h"

namespace Game::Cards::Skill {

class CS_TestWitness final : public CardSkillBase {
    // The line is taken by value, so the coroutine's frame owns it for as long as the routine
    // lives.
    static Routine Write(std::string line) {
        CardRules::trace.push_back(std::move(line));
        co_return;
    }

    void OnAdd() override {
        card->OnHurt.AddListener({this, [] { return Write("OnHurt"); }});
        card->OnShieldBreak.AddListener({this, [] { return Write("OnShieldBreak"); }});
        card->OnDead.AddListener({this, [] { return Write("OnDead"); }});
    }
    Routine OnAfterHurt(Shared<AttackData>, Ref<CardDriver>) override { return Write("OnAfterHurt"); }
    Routine OnCardKilled(Ref<CardDriver>) override {
        co_await Write("OnCardKilled");
        // The pause stretches a death over several frames, which lets a test interfere while it is
        // still running.
        co_await Seconds(0.3f);
    }
};
REGISTER_SKILL(CS_TestWitness);

class CS_TestSpikes final : public CardSkillBase {
    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver>) override {
        // A hit may have no attacker, and then there is nobody to answer.
        if (const auto attacker = attack->AttackerDriver()) attacker->Hurt(1);
        co_return;
    }
};
REGISTER_SKILL(CS_TestSpikes);

} // namespace Game::Cards::Skill

namespace Game::Cards::Buff {

class Buff_TestMight final : public CardBuff {
    void OnAdd() override {
        // The pass asks for the layers whenever the damage is calculated, so added layers count
        // without registering it again.
        Data().AttackDamageCalculator().AddPass("might", 1,
                                                [buff = Ref(this)](int damage) { return damage + buff->Layer(); });
    }
    void OnRemove() override { Data().AttackDamageCalculator().RemovePass("might"); }
};
REGISTER_BUFF(Buff_TestMight);

class Buff_TestRot final : public CardBuff {
    void OnAdd() override { SetDebuff(true); }
    bool IsAbleToAdd() const override { return Data().Defence() == 0; }
};
REGISTER_BUFF(Buff_TestRot);

} // namespace Game::Cards::Buff

CardRules::CardRules() {
    // The trace is static and would otherwise carry lines over from the test before.
    trace.clear();
    DefineSkill("Witness", "CS_TestWitness");
    DefineSkill("Spikes", "CS_TestSpikes");
    DefineSkill("Might", "Buff_TestMight", "+{layer}");
    // The returned asset is the one in the dictionary, so the flag set here applies to cards made
    // later.
    DefineSkill("Heirloom", "Buff_TestMight")->IsMergeable = true;
    DefineSkill("Rot", "Buff_TestRot");
    DefineSkill("Trample", "TAG_Trample");
    DefineSkill("Heavy", "TAG_Heavy");
    DefineSkill("Snake", "CS_SMove");
    DefineSkill("Doomed", "CS_Dead");
}

Shared<CardSkillSO> CardRules::DefineSkill(const std::string& name, const std::string& className,
                                           const std::string& description) {
    const auto so = MakeShared<CardSkillSO>();
    so->name = so->SkillName = name;
    so->ScriptObject = className;
    so->SkillDescriptionFormat = description;
    // The class name's prefix decides the kind: "Buff_TestMight" is a buff, "TAG_Heavy" a tag, and
    // "CS_Dead" neither.
    so->IsBuff = className.starts_with("Buff_");
    so->IsTagable = className.starts_with("TAG_");
    return ConfigLoader::SkillSODic[name] = so;
}
