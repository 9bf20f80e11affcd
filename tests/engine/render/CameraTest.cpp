/*
 * Checks the camera's mapping between world and screen, and how it follows viewpoints. Points are
 * projected and compared with a ray, a matrix or a separately worked-out position while the
 * screen's shape, the field of view and the pose change. The later tests add viewpoints of
 * different priorities and step through the blends between them.
 */
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

class Cameras : public EngineTest {
protected:
    static Ref<VirtualCamera> Viewpoint(float x, int priority) {
        const auto object = SceneObject::Create("Viewpoint");
        object->SetPosition({x, 0, 0});
        return object->Add<VirtualCamera>(priority);
    }
    float X() const { return camera->Object()->Position().x; }

    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(Cameras, EveryShapeOfScreenShowsTheWideScreenContentAndPicksWhatItShows) {
    camera->Object()->SetPosition({1, 2, -1});
    camera->Object()->SetRotation(Euler(50, 20, 0));
    // Two pixels in from the far corner of the starting screen, at depth 2; this same world point
    // must stay in that quarter of every shape tried.
    const Vec3 corner = camera->ScreenToWorld(Vec2(Screen::Size()) - 2.f, 2);
    for (const Vec2Int& size : {Vec2Int(1024, 768), Vec2Int(2560, 1080), Vec2Int(2560, 1440)}) {
        Screen::SetSize(size);
        const Vec2 pixel = camera->WorldToScreen(corner);
        EXPECT_TRUE(Rect::FromCorners(Vec2(size) / 2.f, size).Contains(pixel));

        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, corner)), corner), 1e-4f);
        const Vec4 drawn = camera->ViewProjection(Screen::Aspect()) * Vec4(corner, 1);
        // Repeats by hand what drawing does with the matrix: divide by w, then map -1 to 1 onto
        // the pixels. A 0 lands in the middle, at 1280 on a screen 2560 wide.
        EXPECT_LT(glm::distance((Vec2(drawn) / drawn.w + 1.f) / 2.f * Vec2(size), pixel), 0.1f);
    }
}

// The edges of the view follow each change of the field of view and of the screen's shape at once.
TEST_F(Cameras, TheViewsEdgesFollowTheFieldOfViewAndTheScreen) {
    // Each case changes either the angle or the shape, and the last returns to the first, so a
    // value kept from an earlier case would show.
    for (const auto& [fieldOfView, size] : {std::pair{30.f, Vec2Int(1280, 720)},
                                            {60.f, Vec2Int(1280, 720)},
                                            {60.f, Vec2Int(2560, 1080)},
                                            {30.f, Vec2Int(2560, 1080)},
                                            {30.f, Vec2Int(1280, 720)}}) {
        Screen::SetSize(size);
        camera->fieldOfView = fieldOfView;
        // Half the view's height at depth 1. For 30 degrees it is tan 15, about 0.268, and at 16:9
        // the half width is about 0.476.
        const float up = std::tan(glm::radians(fieldOfView) / 2);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        EXPECT_NEAR(camera->WorldToScreen({0, up, 1}).y, static_cast<float>(size.y), 0.01f);
        EXPECT_NEAR(camera->WorldToScreen({up * aspect, 0, 1}).x, static_cast<float>(size.x), 0.01f);
    }
}

// One reading of the camera for many points must put each exactly where a reading of its own would, on any shape of
// screen and however the camera was moved since the last one.
TEST_F(Cameras, PointsReadThroughOneProjectionLandWhereEachAloneWould) {
    const Vec3 points[] = {{0, 0, 3}, {-2.5f, 1, 6}, {4, -3, 0.5f}, {1, 2, -1}};
    for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2560, 1080)}) {
        Screen::SetSize(size);
        camera->Object()->SetPosition({0.3f * static_cast<float>(size.x) / 1000, 2, -1});
        camera->Object()->SetRotation(Euler(35, static_cast<float>(size.y) / 50, 5));
        // Both are taken after the screen and camera have been set, once for each shape, and must
        // agree exactly with the single calls, not just nearly.
        const ScreenProjection onScreen = camera->Projection();
        const CanvasProjection onCanvas = Canvas::WorldProjection();
        for (const Vec3& point : points) {
            EXPECT_EQ(onScreen(point), camera->WorldToScreen(point));
            EXPECT_EQ(onCanvas(point), Canvas::WorldToCanvas(point));
        }
    }
    camera->Object()->Destroy();
    Step();
    // With no camera left, points fall on the middle of the canvas.
    EXPECT_EQ(Canvas::WorldProjection()(points[0]), Canvas::Size() / 2.f);
}

TEST_F(Cameras, CutsToTheFirstViewpointThenBlendsToWhicheverLeads) {
    const auto home = Viewpoint(1, 10), away = Viewpoint(3, 5);
    Step();
    EXPECT_EQ(X(), 1);

    // Draws level with home at 10, and the lead still passes to away. Half the blend from 1 to 3
    // puts the camera near 2.
    away->SetPriority(10);
    StepSeconds(camera->blendSeconds / 2);
    EXPECT_NEAR(X(), 2, 0.1f);
    // A blend that is interrupted goes on from where it was.
    away->Object()->Destroy();
    Step(2);
    EXPECT_NEAR(X(), 2, 0.2f);
    StepSeconds(camera->blendSeconds);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(camera->LiveCamera(), home);
}

TEST_F(Cameras, KnowsWhereAPointWillBeSeenOnceABlendHasEnded) {
    const auto home = Viewpoint(1, 10), away = Viewpoint(3, 5);
    away->Object()->SetRotation(Euler(0, 30, 0));
    Step();
    const Vec3 point{2, 1, 4};
    const Vec3 atHome = camera->WorldToScreen(point);
    EXPECT_EQ(camera->WorldToScreenAtRest(point), atHome);
    away->SetPriority(20);
    Step();
    // Taken when the blend has barely begun, yet it must already give the final place. That this
    // is over 100 pixels from where the point was shows that it is not just the current view.
    const Vec3 expected = camera->WorldToScreenAtRest(point);
    EXPECT_GT(glm::distance(Vec2(expected), Vec2(atHome)), 100);
    StepSeconds(camera->blendSeconds * 2);
    EXPECT_LT(glm::distance(camera->WorldToScreen(point), expected), 1e-3f);
}

TEST_F(Cameras, AnImpulseShakesThePictureAndDiesAway) {
    // With the camera unturned at the origin, the matrix's last column has no sideways part, so
    // whatever is found there comes from the shake.
    const auto shift = [this] { return glm::length(Vec2(camera->ViewProjection(1)[3])); };
    camera->AddImpulse(1);
    Step(2);
    EXPECT_GT(shift(), 0.005f);
    // The shake moves the view and leaves the object where it is.
    EXPECT_EQ(camera->Object()->Position(), Vec3(0));
    StepSeconds(1);
    EXPECT_LT(shift(), 1e-5f);
}

} // namespace
