#pragma once
// A decent player. It looks a few turns ahead from what is on show, and knows neither the order of the draw pile nor
// the waves that are not announced. Its seed gives it tastes, so that different runs build different decks.

#include "drive/play/Policy.h"
#include "drive/play/skilled/TurnMoves.h"

class SkilledPolicy final : public Policy {
public:
    explicit SkilledPolicy(int seed) : seed_(seed) {}

    std::optional<Move> ChooseMove(const std::vector<Move>& legal) override;
    // It never plays a card with two targets.
    float RateSecondTarget(const Ref<CardGrid>&) override { return 0; }
    float RateCard(const Card& card, int price) override;
    float RateUpgrade(const Card& card) override;
    float RateRelic(const Game::ITEM::PassiveItem& relic, int price) override;
    float RateService(Service service) override;
    float RateNode(const Game::Scene::OverWorld::MapNode& node) override;
    float RateOption(const std::string& text) override;
    void TryAnotherWay() override { ++attempt_; }

private:
    std::optional<Move> ChooseAmong(const std::vector<Move>& legal);
    // From -1 to 1, and the same all through a run.
    float Taste(std::string_view subject) const;

    int seed_;
    TurnMoves moved_;
    // How often a battle had to be fought again. Each time, moves are weighed with a different whim.
    int attempt_ = 0;
};
