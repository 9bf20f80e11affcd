#pragma once
// A component that reacts while the pointer rests on its object. The tooltip's hover detector calls it.

class IHoverable {
public:
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;

protected:
    ~IHoverable() = default;
};
