#pragma once
// A component that can explain itself in a tooltip.

#include <vector>

#include "game/cards/description/DescriberMessage.h"

class IDescriberMessage {
public:
    virtual std::vector<DescriberMessage> GetMessage() = 0;

protected:
    ~IDescriberMessage() = default;
};
