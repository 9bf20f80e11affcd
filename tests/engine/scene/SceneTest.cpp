/*
 * Runs real frames over small object trees and checks the order in which components wake, start,
 * update and go away. Each Probe writes its callbacks into the fixture's one string, and Steps()
 * hands that over and empties it, so an expectation covers what happened since the last read.
 * Requested scene loads and destruction take effect within Step().
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Scenes : public EngineTest {
protected:
    // The life-cycle steps seen since the last call.
    std::string Steps() { return std::exchange(steps, ""); }
    std::string steps;
};

class Probe : public Component {
public:
    Probe(std::string* steps, std::string name, int order = 0) : steps_(steps), name_(std::move(name)), order_(order) {}
    Action onUpdate;

private:
    void Note(const char* step) { *steps_ += name_ + step + " "; }
    // A lower number goes first: "a" at -1 wakes and updates before "b" at 0, though it was
    // created second.
    int ExecutionOrder() const override { return order_; }
    void Awake() override { Note(".awake"); }
    void OnEnable() override { Note(".enable"); }
    void Start() override { Note(".start"); }
    void LateUpdate() override { Note(".late"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(Object() ? ".destroy" : ".orphaned"); }

public:
    void Update() override {
        Note(".update");
        // Comes after the note, so an update that throws has still left ".update" in the string.
        onUpdate();
    }

private:
    std::string* steps_;
    std::string name_;
    int order_;
};

TEST_F(Scenes, WakeWholeAndInOrderAfterTheOldSceneIsGone) {
    Scene::Register("Old", [&] { SceneObject::Create("Old")->Add<Probe>(&steps, "old"); });
    Scene::Register("New", [&] {
        SceneObject::Create("B")->Add<Probe>(&steps, "b");
        SceneObject::Create("A")->Add<Probe>(&steps, "a", -1);
        steps += "built ";
    });
    const auto keeper = SceneObject::Create("Keeper");
    keeper->KeepAcrossScenes();
    Scene::Load("Old");
    Step();
    Steps();

    Scene::Load("New");
    // A switch is already pending, so this request changes nothing and the next frame builds
    // "New".
    Scene::Load("Old");
    Step();
    // The old scene finishes its frame and is torn down before the builder runs. Nothing wakes
    // until the builder has ended, and Start is left to the next frame.
    EXPECT_EQ(Steps(),
              "old.start old.update old.late old.disable old.destroy built a.awake a.enable b.awake b.enable ");
    Step();
    EXPECT_EQ(Steps(), "a.start b.start a.update b.update a.late b.late ");
    EXPECT_TRUE(keeper);
    Scene::Clear();
}

TEST_F(Scenes, AnInactiveBranchSleeps) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    parent->CreateChild("Child")->Add<Probe>(&steps, "c");
    Step();
    EXPECT_EQ(Steps(), "");
    parent->SetActive(true);
    Step();
    parent->SetActive(false);
    Step();
    EXPECT_EQ(Steps(), "c.awake c.enable c.start c.update c.late c.disable ");
    Scene::Clear();
}

TEST_F(Scenes, DestructionWaitsForTheEndOfTheFrameAndAPinKeepsOnlyTheMemory) {
    const auto parent = SceneObject::Create("Parent");
    const auto child = parent->CreateChild("Child");
    const auto probe = child->Add<Probe>(&steps, "c");
    const auto pinned = child.Pin();
    // Destroy() only marks: the child's reference still holds here, LateUpdate still follows, and
    // destroying both parent and child gives a single ".destroy".
    probe->onUpdate = [&] {
        parent->Destroy();
        child->Destroy();
        EXPECT_TRUE(child);
    };
    Step();
    EXPECT_EQ(Steps(), "c.awake c.enable c.start c.update c.late c.disable c.destroy ");
    // The references all read as empty now, even the pinned object's link to its parent.
    EXPECT_FALSE(parent || child || probe || pinned->Parent());
    EXPECT_EQ(pinned->name, "Child");
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(Scenes, AFailingUpdateDoesNotStopTheOthers) {
    SceneObject::Create("A")->Add<Probe>(&steps, "a")->onUpdate = [] { Ref<Component>()->SetEnabled(true); };
    SceneObject::Create("B")->Add<Probe>(&steps, "b");
    Step();
    EXPECT_THAT(Steps(), HasSubstr("a.update b.update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe")));
    Scene::Clear();
}

TEST_F(Scenes, ReparentingKeepsTheWorldPose) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalRotation(Euler(0, 90, 0));
    parent->SetLocalScale(2);
    const auto child = SceneObject::Create("Child");
    child->SetPosition({3, 0, 0});
    // The offset of 2 along world x, turned back by 90 degrees and divided by the scale 2, becomes
    // local (0, 0, 1). The local scale becomes 0.5 to keep the world scale at 1.
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 1)), 1e-5);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    parent->SetLocalPosition({1, 5, 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 5, 0)), 1e-5);
}

} // namespace
