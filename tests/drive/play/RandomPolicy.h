#pragma once
// Makes any legal move and takes any choice. It has a generator of its own, so that it leaves the game's alone.

#include "drive/play/Policy.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

class RandomPolicy final : public Policy {
public:
    explicit RandomPolicy(int seed) : random_(seed) {}

    std::optional<Move> ChooseMove(const std::vector<Move>& legal) override {
        const int choice = random_.Range(0, Count(legal) + 1);
        return choice < Count(legal) ? std::optional(legal[choice]) : std::nullopt;
    }
    float RateSecondTarget(const Ref<CardGrid>&) override { return Whim(); }
    float RateCard(const Card&, int) override { return Whim(); }
    float RateUpgrade(const Card&) override { return Whim(); }
    float RateRelic(const Game::ITEM::PassiveItem&, int) override { return Whim(); }
    float RateService(Service) override { return Whim(); }
    float RateNode(const Game::Scene::OverWorld::MapNode&) override { return Whim(); }
    float RateOption(const std::string&) override { return Whim(); }

private:
    float Whim() { return random_.Range(-1.f, 1.f); }

    RandomGenerator random_;
};
