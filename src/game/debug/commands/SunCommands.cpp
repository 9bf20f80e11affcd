#include "framework/console/Command.h"
#include "game/debug/commands/CommandContext.h"

namespace SunCommands {
namespace {

// A card that costs X multiplies by the sun, so the total stays far from the limits of int.
constexpr double kMostSun = 9999;

void Change(double amount) {
    const auto battle = CommandContext::Battle();
    const int sun = battle->GetSunCount();
    battle->AddSunCount(static_cast<int>(std::clamp(sun + amount, -kMostSun, kMostSun)) - sun);
}

void SunAdd(int value) { Change(value); }

void SunRemove(int value) { Change(-static_cast<double>(value)); }

} // namespace
} // namespace SunCommands

REGISTER_COMMAND("sun add", SunCommands::SunAdd, {"value"});
REGISTER_COMMAND("sun remove", SunCommands::SunRemove, {"value"});
