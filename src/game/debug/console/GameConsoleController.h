#pragma once
// The plainer of the two toggles: the back-quote key shows and hides an object that is a whole console by itself.

#include "engine/scene/SceneObject.h"
#include "game/debug/console/SimpleConsole.h"
#include "game/services/input/MyInput.h"

class GameConsoleController final : public Component {
public:
    explicit GameConsoleController(Ref<SceneObject> consoleObject) : console(std::move(consoleObject)) {}

    void OpenConsole() {
        console->SetActive(true);
        MyInput::Handle(SimpleConsole::kInputHandle);
    }
    void CloseConsole() {
        MyInput::ReturnHandle(SimpleConsole::kInputHandle);
        console->SetActive(false);
    }

    void Start() override { console->SetActive(false); }
    void Update() override {
        if (MyInput::GetKeyDown(Key::BackQuote)) {
            OpenConsole();
        } else if (MyInput::GetKeyDown(Key::BackQuote, SimpleConsole::kInputHandle)) {
            CloseConsole();
        }
    }

private:
    Ref<SceneObject> console;
};
