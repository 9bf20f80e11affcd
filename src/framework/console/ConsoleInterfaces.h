#pragma once
// What the console's controller needs of a view and of the keys.

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Quillon::SimpleConsole {

class IConsoleRenderer {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsEnable() const = 0;
    virtual void Clear() = 0;
    virtual void Output(const std::string& text) = 0;
    virtual std::string InputText() const = 0;
    virtual void SetInputText(const std::string& text) = 0;
    virtual bool IsFocus() const = 0;
    virtual void Focus() = 0;
    virtual void QuitFocus() = 0;
    virtual void BindOnTextChange(Callback<void(const std::string&)> callback) = 0;
    virtual void MoveInputCursorToEnd() = 0;
    virtual void DisplaySuggestion(const std::vector<std::string>& suggestions) = 0;

protected:
    ~IConsoleRenderer() = default;
};

// Each is true in the frame in which its key goes down.
class IConsoleInput {
public:
    virtual ~IConsoleInput() = default;
    virtual bool Submit() const = 0;
    virtual bool Complement() const = 0;
    virtual bool HistoryUp() const = 0;
    virtual bool HistoryDown() const = 0;
};

} // namespace Quillon::SimpleConsole
