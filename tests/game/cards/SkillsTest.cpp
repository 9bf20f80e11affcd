/*
 * Checks the life of skills and buffs on a card, and then the text that describes them. The first
 * group adds, stacks, refuses and removes them, comparing the live skills with the entries kept in
 * the card's data, since a copy is rebuilt from that data. The second group reads the describer's
 * lines and tests the token and colour replacement on plain strings. Some tests redefine a skill
 * first, which must happen before the card receives it.
 */
#include "engine/core/ScopeExit.h"
#include "game/cards/CardRules.h"
#include "game/cards/CardUtils.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/description/TextTokens.h"
#include "game/cards/skill/TAG_AttackRange.h"
#include "game/run/GameGloabalState.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Skills = CardRules;

TEST_F(Skills, BuffsStackUpToTheCapAndComeBackWithTheirData) {
    const Unit plant = Plant({0, 0}, {.attack = 1});
    plant->Skills().OnBuffLayerChange.Add(
        [](CardBuff&, int from, int to) { trace.push_back(fmt::format("{}>{}", from, to)); });
    plant.With("Might", 97).With("Might", 5).With("Might", -100).With("Might", 4);
    // 97 + 5 stops at the cap of 99, and 99 - 100 goes down to -1. The buff is still attached at
    // that point, as no frame has passed, so adding 4 brings it to 3.
    EXPECT_THAT(trace, ElementsAre("0>97", "97>99", "99>-1", "-1>3"));
    EXPECT_THAT(plant.Data().SkillEntries, ElementsAre(SkillEntryData{"Attack", 1}, SkillEntryData{"Might", 3}));

    const Unit copy = CardFactory::CopyCard(plant.card);
    // The base attack of 1 and the three layers, added once: the copy must not apply the buff
    // twice.
    EXPECT_EQ(copy.Attack(), 4);
    EXPECT_TRUE(copy.card->SkillManager->IsContainsSkill<TAG_AttackRange>());
}

TEST_F(Skills, ABuffMayRefuseAndVenomGainsTheRunsBonus) {
    // Venom borrows the class that refuses layers while there is armour, so both rules meet in one
    // buff.
    DefineSkill("Venom", "Buff_TestRot");
    GameGloabalState::GlobalExtraVenomLayerOnGain = 1;
    // The bonus is global state and would leak into other tests; the guard resets it however this
    // body is left.
    const ScopeExit restore([] { GameGloabalState::ClearState(); });
    const Unit enemy = Enemy({3, 0}, {.armor = 1}).With("Venom", 2);
    EXPECT_FALSE(enemy.Has("Venom"));
    // The hit removes the one point of armour that made the buff refuse.
    Hurt(enemy, 1);
    enemy.With("Venom", 2).With("Venom", 2);
    // Two gains of 2 + 1. The refused attempt leaves no layers and no bonus behind.
    EXPECT_EQ(enemy.Layers("Venom"), 6);
}

TEST_F(Skills, ASpentBuffGoesOnTheNextFrame) {
    const Unit plant = Plant({0, 0});
    plant->Skills().AddCardBuff("Might", 3)->RemoveLayer(10);
    // Removal waits for the next frame, so a spent buff can still be found, with 0 layers.
    EXPECT_TRUE(plant.Has("Might"));
    EXPECT_EQ(plant.Layers("Might"), 0);
    Step();
    EXPECT_FALSE(plant.Has("Might"));
    EXPECT_THAT(plant.Data().SkillEntries, ElementsAre(SkillEntryData{"Attack", 1}));
}

TEST_F(Skills, ABuffThatDetachesAsItGrowsLeavesNoEntry) {
    const Unit plant = Plant({0, 0});
    const auto buff = plant->Skills().AddCardBuff("Might", 1);
    // The buff detaches inside its own change event, while the call that adds the layer is still
    // running. That call must not write the entry back afterwards.
    buff->OnLayerChangeEvent.Add({buff, &CardBuff::Detach});
    plant.With("Might", 1);
    EXPECT_THAT(plant.Data().SkillEntries, ElementsAre(SkillEntryData{"Attack", 1}));
}

TEST_F(Skills, ARefusedSkillChangesNothingAndADetachedOneHearsNothing) {
    const Unit plant = Plant({0, 0});
    const auto witness = plant->Skills().AddCardSkill("Witness", true);
    EXPECT_FALSE(plant->Skills().AddCardSkill("Witness", false));
    // The refused second add asked for a flag of false; the entry keeps the true of the first.
    EXPECT_TRUE(plant.Data().SkillEntries.back().isMergeable);
    EXPECT_FALSE(plant->Skills().AddCardSkill("Unheard"));
    // An unknown name is refused with a logged error, while a duplicate is refused silently.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unheard")));
    witness->Detach();
    Hurt(plant, 1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Skills, AreListedHighestPriorityFirstAndEqualsInTheOrderAdded) {
    const Unit plant = Plant({0, 0});
    const std::pair<const char*, int> added[] = {{"Witness", 0}, {"Spikes", 5}, {"Trample", 0},
                                                 {"Heavy", 5},   {"Snake", -1}, {"Doomed", 0}};
    std::vector<std::string> names;
    for (const auto& [name, priority] : added) {
        // The priority belongs to the shared asset, and is set before the skill is added.
        ConfigLoader::SkillSODic[name]->Priority = priority;
        plant->Skills().AddCardSkill(name);
        names.emplace_back(name);
    }
    std::vector<std::string> listed;
    for (const auto& skill : plant->Skills().GetSkillList()) {
        // The plant also carries skills of its own, so the list is narrowed to the names added
        // here.
        if (std::ranges::find(names, skill->SkillSO->name) != names.end()) listed.push_back(skill->SkillSO->name);
    }
    EXPECT_THAT(listed, ElementsAre("Spikes", "Heavy", "Witness", "Trample", "Doomed", "Snake"));
}

// The range shows only with something to strike with, unless the card's definition always shows it.
TEST_F(Skills, TheRangeIsShownWhenTheCardStrikesOrItsDefinitionSaysSo) {
    struct Case {
        int attack;
        int range;
        bool alwaysShown;
        bool hidden;
    };
    const Case cases[] = {{1, 1, false, false}, {0, 1, false, true}, {1, 0, false, true},
                          {0, 1, true, false},  {1, 0, true, false}, {1, 1, true, false}};
    int cell = 0;
    for (const Case& c : cases) {
        // Five cells to a row: the sixth case, at index 5, goes to row 1, column 0.
        const Unit plant = Plant({cell / 5, cell % 5}, {.attack = c.attack, .range = c.range});
        ++cell;
        // The card exists already, so the tag has to read this flag when it is asked, not when it
        // is added.
        ConfigLoader::CardConfigsDic[plant->Data().CardType]->MustShowAttackRange = c.alwaysShown;
        const auto range = plant.card->SkillManager->TryGetSkill<TAG_AttackRange>();
        ASSERT_TRUE(range);
        EXPECT_EQ(range->ShouldHideInfo(), c.hidden) << c.attack << " " << c.range << " " << c.alwaysShown;
    }
}

class Descriptions : public CardRules {
protected:
    static std::vector<std::string> Lines(const Unit& unit) {
        std::vector<std::string> lines;
        for (const auto& line : unit.card->describer->GetDescriberMessage()) lines.push_back(line.Content);
        return lines;
    }
};

TEST_F(Descriptions, SkillsComeBeforeTagsAndBuffsAndMentionsLast) {
    DefineSkill("Spikes", "CS_TestSpikes", "{Rot} {Might} {Rot} {odd}");
    // Might gives the card an attack; a range of 0 keeps the range's own information hidden all
    // the same.
    const Unit plant =
        Unit(CardFactory::CreateCard(DefinePlant({.range = 0}))).With("Might", 2).With("Heavy").With("Spikes");
    const auto lines = Lines(plant);
    // The skills were added as Might, Heavy, Spikes but are listed by kind. Rot is not on the card
    // and comes last because Spikes mentions it, once despite two mentions. Might is mentioned and
    // held, and keeps the one line with its layers.
    ASSERT_THAT(lines,
                ElementsAre(StartsWith("<size=130%><color=#BBBBBB>"), StartsWith("[Spikes]"), StartsWith("[Heavy]"),
                            "[Might]<size=125%><buff>Might</buff></size>\n+2", StartsWith("[Rot]")));
    // A token without an answer stays in the text as written.
    EXPECT_THAT(lines[1], HasSubstr("{odd}"));
    EXPECT_EQ(plant.card->describer->GetDescription(), "");
}

TEST_F(Descriptions, SkillsThatMentionEachOtherAreToldOnce) {
    DefineSkill("Witness", "CS_TestWitness", "see {Spikes} and {Witness}");
    DefineSkill("Spikes", "CS_TestSpikes", "see {Witness}");
    const Unit plant = Unit(CardFactory::CreateCard(DefinePlant())).With("Witness");
    // Spikes appears only through the mention in Witness. Its mention back, and the one Witness
    // makes of itself, must not start another round.
    EXPECT_THAT(Lines(plant), ElementsAre(testing::_, StartsWith("[Witness]"),
                                          testing::EndsWith("see <size=125%><skillName>Witness</skillName></size>")));
}

TEST_F(Descriptions, OnlyWholeTokensThatHaveAnAnswerAreReplaced) {
    // An empty answer and no answer differ: the first removes the token, the second leaves it
    // standing.
    const auto answer = [](const std::string& word) -> std::optional<std::string> {
        if (word == "n") return "7";
        if (word == "empty") return "";
        return std::nullopt;
    };
    // In "{{n}}" the inner token is replaced and the outer braces stay, giving "{7}". The space in
    // "{ n}" makes it a different word, which has no answer.
    for (const auto& [text, replaced] : {std::pair{"deal {n} damage", "deal 7 damage"},
                                         {"{n}{n}", "77"},
                                         {"{{n}}", "{7}"},
                                         {"{x}{n", "{x}{n"},
                                         {"a{empty}b{ n}", "ab{ n}"},
                                         {"{", "{"},
                                         {"毒{n}层", "毒7层"}}) {
        EXPECT_EQ(ReplaceTokens(text, answer), replaced) << text;
    }
}

TEST_F(Descriptions, OnlyClosedPairsOfKnownTagsAreColoured) {
    EXPECT_THAT(CardUtils::ReplaceStrColor("a<size=9><buff>毒</buff></size><buff>b</buff>"),
                testing::MatchesRegex("a<size=9><color=#[0-9A-F]{8}>毒</color></size><color=#[0-9A-F]{8}>b</color>"));
    // These come back unchanged: an unknown tag, an unclosed one, a pair split by a line break,
    // and even a known pair when it stands inside an unknown one.
    for (const char* text : {"<odd>a</odd>", "<buff>a", "<buff>a\n</buff>", "<b><buff>a</buff></b>", "<", "<>"}) {
        EXPECT_EQ(CardUtils::ReplaceStrColor(text), text);
    }
}
