#include "framework/registry/BehaviourClass.h"

namespace Game::Tests {

// Counts the objects made, so that a test can see that asking about a class makes none.
struct Counted : Tracked {
    Counted() { ++made; }
    static inline int made = 0;
};
struct Sprout final : Counted {};
struct Stone final : Tracked {};
REGISTER_CLASS(Sprout);

} // namespace Game::Tests

namespace {

using Game::Tests::Counted;
using Game::Tests::Sprout;
using Game::Tests::Stone;

struct Recipe {
    std::string name;
    int version = 0;
};

TEST(Registry, RefusesToStartWithTwoEntriesOfOneName) {
    ASSERT_TRUE(Registry<Recipe>::Add({"Soup", 1}));
    EXPECT_EXIT(Registry<Recipe>::Add({"Soup", 2}), testing::ExitedWithCode(EXIT_FAILURE),
                "^Two registrations share the name \"Soup\"");
    // A class that its macro has entered already.
    EXPECT_EXIT(BehaviourClass::Register<Sprout>(), testing::ExitedWithCode(EXIT_FAILURE),
                "^Two registrations share the name \"Game.Tests.Sprout\"");
    EXPECT_EQ(Registry<Recipe>::Find("Soup")->version, 1);
}

TEST(BehaviourClass, TellsItsKindWithoutMakingOne) {
    const BehaviourClass* sprout = BehaviourClass::Find("Game.Tests.Sprout");
    ASSERT_NE(sprout, nullptr);
    EXPECT_TRUE(sprout->Is<Sprout>());
    EXPECT_TRUE(sprout->Is<Counted>());
    EXPECT_TRUE(sprout->Is<Tracked>());
    EXPECT_FALSE(sprout->Is<Stone>());
    EXPECT_EQ(Counted::made, 0);
    EXPECT_NE(sprout->Create<Counted>(), nullptr);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(sprout->Create<Stone>(), nullptr);
}

} // namespace
