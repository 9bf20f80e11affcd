#pragma once
// The console's keys. They are read directly, whoever holds the input.

#include "engine/input/Input.h"
#include "framework/console/ConsoleInterfaces.h"

namespace Quillon::SimpleConsole {

class UserInput final : public IConsoleInput {
public:
    bool Submit() const override { return Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter); }
    bool Complement() const override { return Input::GetKeyDown(Key::Tab); }
    bool HistoryUp() const override { return Input::GetKeyDown(Key::UpArrow); }
    bool HistoryDown() const override { return Input::GetKeyDown(Key::DownArrow); }
};

} // namespace Quillon::SimpleConsole
