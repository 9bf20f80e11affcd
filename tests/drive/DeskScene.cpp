/*
 * Assembles the desk scene in one pass and finds where a point of its computer desktop lands in
 * the window. The desktop is an ordinary canvas drawn into a texture, which a quad in the room
 * shows while a collider of the same size passes clicks back to the canvas. One DeskScene goes by
 * reference through the helpers, which fill in its handles as they create the objects. PointOf
 * follows the same path as the picture, from canvas to quad to window, so it relies on the quad's
 * size.
 */
#include "drive/DeskScene.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasTexture.h"
#include "game/effects/scenery/CameraController.h"
#include "game/effects/widgets/Kit.h"
#include "game/screens/desk/App.h"
#include "game/screens/desk/Computer.h"
#include "game/screens/desk/DoubleClickDetector.h"
#include "game/screens/desk/UIClickForwarder.h"
#include "game/screens/desk/VirtualMonitor.h"
#include "game/screens/desk/ZibCardWindow.h"

namespace {

// Both sizes have the ratio 16:9 (0.64 / 0.36 = 960 / 540), so the desktop is not stretched on the
// quad; change them together.
constexpr Vec2 kScreenSize{0.64f, 0.36f};
constexpr Vec2Int kScreenPixels{960, 540};
constexpr Vec3 kScreenPlace{0, 0.3f, 0.2f};

Ref<App> AddIcon(const Ref<SceneObject>& desktop, const std::string& icon, const std::string& label, float x) {
    const auto object = Kit::Group(desktop, "App" + icon, At({x, 60}, {130, 150}))->Object();
    const auto selection = object->Add<UiImage>();
    const auto hover = Kit::Group(object, "Hover")->Object()->Add<UiImage>();
    // The hover image lies over the icon, so it must not catch the pointer in place of the icon's
    // own image.
    hover->raycastTarget = false;
    Kit::Icon(object, icon, At({0, 18}, {90, 90}));
    Kit::Caption(object, label, At({0, -52}, {120, 30}), FontSize::kTitle);
    return object->Add<App>(hover, selection);
}

Ref<CanvasTexture> BuildDesktop(DeskScene& desk) {
    const auto desktop = Canvas::Create("Desktop")->Object();
    Kit::Backdrop(desktop, Palette::kDeepWater);
    desk.apps = {AddIcon(desktop, "Deck", "手札", -260), AddIcon(desktop, "Trash", "废纸篓", -100)};
    const auto cover = Kit::Picture(desktop, "Image/Screens/Title", Fill());
    cover->Object()->SetActive(false);
    desk.window = cover->Object()->Add<ZibCardWindow>(cover);
    // The icon at the front of the list is the one wired to the window, so the order of the list
    // above matters.
    desk.apps.front()->OnAppOpen.Add({desk.window, &ZibCardWindow::Open});
    desktop->Add<DoubleClickDetector>();
    return desktop->Add<CanvasTexture>(kScreenPixels);
}

void BuildComputer(DeskScene& desk, const Ref<SceneObject>& room) {
    const auto desktop = BuildDesktop(desk);
    // The centre lies 0.105 behind the screen and half the depth is 0.1, which leaves the case's
    // front 0.005 behind the quad, so the two do not fight for the same depth.
    room->CreateChild("Case", kScreenPlace + Vec3(0, -0.06f, 0.105f))
        ->Add<MeshRenderer>(Mesh::Box({0.72f, 0.56f, 0.2f}), Palette::kFadedInk);
    desk.screen = room->CreateChild("Computer", kScreenPlace);
    desk.screen->Add<MeshRenderer>(Mesh::Quad(kScreenSize), Colors::kWhite, desktop->Picture())->material.lighting = 0;
    const auto forwarder =
        desk.screen->Add<UIClickForwarder>(desk.screen->Add<Collider>(Vec3(kScreenSize, 0)), desktop);
    desk.computer = desk.screen->Add<Computer>(
        desk.screen->CreateChild("CloseUp", {0, 0, -0.55f})->Add<VirtualCamera>(0), forwarder);
}

void BuildLantern(DeskScene& desk, const Ref<SceneObject>& room) {
    desk.lantern = room->CreateChild("Lantern");
    desk.lantern->Add<SpriteRenderer>(Sprite::Load("Image/Props/OilLamp"), Vec2(0, 0.3f));
    desk.beam = desk.lantern->CreateChild("Beam", {0, 0.1f, -0.2f});
    desk.beam->Add<Light>()->range = 1.4f;
    room->Add<MonitorController>(desk.lantern, desk.beam);
    for (const float x : {-0.6f, 0.6f})
        desk.perches.push_back(room->CreateChild("Perch", {x, 0.15f, 0.1f})->Add<VirtualMonitor>());
}

} // namespace

DeskScene DeskScene::Build() {
    return Scene::Build([] {
        DeskScene desk;
        const auto room = SceneObject::Create("Desk");
        room->Add<Environment>();
        room->Add<MeshRenderer>(Mesh::Plane({2.4f, 1.4f}), Colors::kWhite, Texture::Load("Image/Ground/Desk"));
        const auto eye = room->CreateChild("Eye", {0, 0.5f, -1});
        eye->SetLocalRotation(Euler(12, 0, 0));
        eye->Add<VirtualCamera>();
        eye->Add<CameraController>()->mouseSensitivity = 2;
        BuildComputer(desk, room);
        BuildLantern(desk, room);
        return desk;
    });
}

// An element at three quarters of the canvas width has u = 0.75 and lands (0.75 - 0.5) * 0.64 =
// 0.16 right of the quad's centre. The result holds for the main camera as it stands now, so ask
// again once the camera has moved.
Vec2 DeskScene::PointOf(const Ref<SceneObject>& element) const {
    const Vec2 uv = Vec2(element->Position()) / Canvas::Size();
    return Camera::Main()->WorldToScreen(screen->TransformPoint(Vec3((uv - 0.5f) * kScreenSize, 0)));
}
