// Which of several managers of one class `Instance` reaches.

#include "game/services/BaseMonoManager.h"
#include "support/EngineTest.h"

namespace {

struct Keeper final : BaseMonoManager<Keeper> {
    // The flag belongs to each object, so two managers of this one class can differ in it.
    explicit Keeper(bool replaces) { ShouldReplaceOnReloadScene = replaces; }
};

class Managers : public EngineTest {
protected:
    // The instance is shared by the whole class, so it is cleared on both sides of a test to keep
    // managers from leaking between tests.
    Managers() { Keeper::SetInstance(nullptr); }
    ~Managers() override { Keeper::SetInstance(nullptr); }

    static Ref<Keeper> Make(const char* name, bool replaces = true) {
        return SceneObject::Create(name)->Add<Keeper>(replaces);
    }
};

TEST_F(Managers, ANewerManagerTakesOverUnlessItDefersToALiveOne) {
    struct Case {
        bool replaces;
        // The first is gone before the second comes.
        bool firstDestroyed;
        const char* reached;
    };
    // A replacing newcomer wins over a live manager, a deferring one loses to it, and a deferring
    // one still wins when the first is already gone.
    for (const auto& [replaces, firstDestroyed, reached] :
         {Case{true, false, "second"}, Case{false, false, "first"}, Case{false, true, "second"}}) {
        SCOPED_TRACE(testing::Message() << "replaces " << replaces << ", first destroyed " << firstDestroyed);
        // The first manager keeps the default flag; only the second one's flag varies.
        const auto first = Make("first");
        if (firstDestroyed) {
            Destroy(first->Object());
            Step();
        }
        const auto second = Make("second", replaces);
        Step();
        ASSERT_TRUE(Keeper::Instance());
        EXPECT_EQ(Keeper::Instance()->Object()->name, reached);
        // The one passed over goes on as it was.
        for (const auto& keeper : {first, second}) {
            // A reference to a destroyed manager tests false, which skips the first one in the
            // third case.
            if (keeper) EXPECT_TRUE(keeper->IsEnabled() && keeper->Object()->IsActiveInHierarchy());
        }
        for (const auto& keeper : {first, second}) {
            if (keeper) Destroy(keeper->Object());
        }
        Step();
    }
}

TEST_F(Managers, NoneIsReachedOnceTheManagerIsGoneOrClearedUntilTheNextComes) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "cleared");
        const auto kept = Make("kept");
        if (destroyed) {
            Destroy(kept->Object());
            Step();
        } else {
            // Here the old manager stays alive, and the step below shows that it does not register
            // itself again.
            Keeper::SetInstance(nullptr);
        }
        EXPECT_FALSE(Keeper::Instance());
        Step();
        EXPECT_FALSE(Keeper::Instance());
        // Even one that would defer to a live manager takes the empty place.
        const auto next = Make("next", false);
        // There is no step before this check: adding the component is enough to make it the
        // instance.
        EXPECT_EQ(Keeper::Instance(), next);
        Destroy(next->Object());
        if (kept) Destroy(kept->Object());
        Step();
    }
}

} // namespace
