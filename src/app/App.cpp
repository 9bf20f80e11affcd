#include "app/App.h"

#include "app/Scenes.h"
#include "app/StartUp.h"
#include "engine/Engine.h"
#include "engine/assets/AssetIndex.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/effects/Shaders.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/saves/SaveUtils.h"

void RequireAssets() {
    if (AssetIndex::List("", AssetKind::Definition).empty())
        throw AssetError(fmt::format("The asset folder {} holds no definitions", AssetIndex::Root()));
}

void LaunchGame() {
    RequireAssets();
    Graphics::RequireShaders({Shaders::kAll.begin(), Shaders::kAll.end()});
    // For a game that does not start from main, as the driver's; main has held the folder since before its window.
    if (const auto taken = SaveUtils::HoldFolder()) throw std::runtime_error(*taken);
    StartUp::Earliest();
    StartUp::BeforeFirstScene();
    Scene::Register(SceneNames::kMenu, BuildMenuScene);
    Scene::Register(SceneNames::kMain, BuildMainScene);
    Scene::Load(SceneNames::kMenu);
    Engine::Step(0);
    StartUp::AfterFirstScene();
}
