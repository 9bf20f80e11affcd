/*
 * Reads the labels on a card's face back as text and checks them against the card's numbers, for a
 * table card and for a canvas card that is bound to one card after another. The tests change a
 * card, step a frame where the view has to follow, and look a label up by the name of its part.
 * The last test clicks a canvas card's root button in and out of selection mode.
 */
#include "engine/text/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardRules.h"
#include "game/cards/view/UICardDriver.h"

using testing::ElementsAre;

class Faces : public CardRules {
protected:
    // The text under that part of a face; empty while the part is hidden.
    template <class Label>
    static std::string Shown(const Ref<SceneObject>& card, std::string_view part) {
        const auto object = card->Find(part);
        return object && object->IsActiveInHierarchy() ? object->GetInChildren<Label>()->GetText() : "";
    }
};

TEST_F(Faces, ATableCardFollowsItsNumbers) {
    const Unit plant = Plant({0, 0}, {.strikes = 2, .health = 5, .cost = 3});
    const auto shown = [&](std::string_view part) { return Shown<WorldText>(plant->CardView()->Object(), part); };
    EXPECT_EQ(shown("Sun"), "3");
    EXPECT_EQ(shown("Attack"), "");
    EXPECT_EQ(shown("Armor"), "");

    plant.With("Might", 1).With("Might", 2);
    // The hit must come before the armour, which would otherwise absorb it and leave health at 5.
    Hurt(plant, 1);
    plant->AddDefence(6);
    plant->OnPointerEnter({});
    plant->SwitchForce();
    Step();
    // No attack of its own plus 1 + 2 layers of Might gives 3, struck twice.
    EXPECT_EQ(shown("Attack"), "3x2");
    EXPECT_EQ(shown("Might"), "3");
    EXPECT_EQ(shown("Health"), "4<size=55%>/5</size>");
    EXPECT_EQ(shown("Armor"), "6");
    EXPECT_EQ(shown("Sun"), "");
}

TEST_F(Faces, AReusedCanvasCardForgetsItsOldCard) {
    const Unit creature = CardFactory::CreateCard(DefinePlant({.attack = 2}));
    const auto canvasCard = CardFactory::CreateUICardDriver(creature.card);
    canvasCard->Rebind(CardFactory::CreateCard(DefineSkillCard("Creature")));
    // The creature changes while the canvas shows another card; a listener left on it would bring
    // its labels back.
    creature.With("Might", 1);
    Step();
    EXPECT_EQ(Shown<Text>(canvasCard->Object(), "Health"), "");
    EXPECT_EQ(Shown<Text>(canvasCard->Object(), "Might"), "");
    canvasCard->Rebind(creature.card);
    // Attack 2 plus the layer gained while unbound: rebinding reads the current numbers without a
    // further step.
    EXPECT_EQ(Shown<Text>(canvasCard->Object(), "Attack"), "3");
    EXPECT_EQ(Shown<Text>(canvasCard->Object(), "Might"), "1");
}

TEST_F(Faces, SelectionModeTakesACanvasCardsClicks) {
    const auto canvasCard = CardFactory::CreateUICardDriver(CardFactory::CreateCard(DefinePlant()));
    canvasCard->ConfigureNormalClick([] { trace.emplace_back("normal"); });
    // Selecting twice in a row must neither stack the callbacks nor lose the normal one.
    for (const bool selecting : {true, true, false}) {
        canvasCard->ConfigureSelectionMode(selecting, [] { trace.emplace_back("selection"); });
        canvasCard->rootButton->onClick.Invoke();
    }
    EXPECT_THAT(trace, ElementsAre("selection", "selection", "normal"));
}
