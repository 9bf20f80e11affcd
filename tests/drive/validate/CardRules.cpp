// Every card type has exactly one definition that can be shown, with pictures of its own, and no two formulas merge the
// same pair.

#include "drive/validate/Validation.h"
#include "game/services/definitions/AudioClipSO.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/MergeSO.h"

namespace {

void CheckCard(Validation& validation, const CardConfig& card) {
    validation.Require(card, card.CardType != CardType::None, "CardType: is None");
    validation.Require(card, !card.CardName.empty(), "CardName: is missing");
    validation.Require(card, !card.CardArt.empty(), "CardArt: is missing");
    // Reads as: if it is a creature, it needs health. A card of another class passes with a
    // StartHealth of 0.
    validation.Require(card, card.CardClass != CardClass::Creature || card.StartHealth > 0,
                       "StartHealth: a creature needs some");
    const std::string& sound = card.ArmorHitSoundOverrideID;
    // The override is optional, so an empty name passes without a lookup.
    validation.Require(card, sound.empty() || Definitions::Locate(AudioClipSO::kFolder, sound),
                       "ArmorHitSoundOverrideID: there is no sound set '{}'", sound);
}

void CheckCards(Validation& validation) {
    const auto cards = validation.All<CardConfig>();
    validation.RequireUnique(cards, "card type", [](const CardConfig& card) { return card.CardType; });
    validation.RequireOwnPictures(cards, "card",
                                  [](const CardConfig& card) { return std::array{card.CardArt, card.CardArt_LowSan}; });

    // None starts out as defined, so that the loop over the enum does not ask for a card for it;
    // CheckCard reports a card that has it.
    std::vector<CardType> defined{CardType::None};
    for (const auto& card : cards) {
        CheckCard(validation, *card);
        defined.push_back(card->CardType);
    }
    for (const CardType type : EnumValues<CardType>()) {
        // Reported against the folder, as there is no definition to name.
        if (!Contains(defined, type)) validation.Report(CardConfig::kFolder, fmt::format("{} has no definition", type));
    }
}
REGISTER_RULES(CheckCards);

void CheckFormulas(Validation& validation) {
    const auto formulas = validation.All<MergeSO>();
    validation.RequireUnique(formulas, "pair", [](const MergeSO& formula) {
        // A pair has no order: sorting the two puts 5 with 3 and 3 with 5 under the same key, so
        // the second formula counts as a duplicate.
        return fmt::format("{} + {}", std::min(formula.cardA, formula.cardB), std::max(formula.cardA, formula.cardB));
    });
    for (const auto& formula : formulas) {
        // The output counts too: a formula that merges into None is reported like one that lacks
        // an ingredient.
        const std::array cards{formula->cardA, formula->cardB, formula->cardOutput};
        validation.Require(*formula, !Contains(cards, CardType::None), "names no card");
    }
}
REGISTER_RULES(CheckFormulas);

} // namespace
