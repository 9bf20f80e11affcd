#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/console/Command.h"
#include "game/services/settings/UserSetting.h"

namespace GameSettingCmd {

static void SetCameraIsFixed(bool isFixed) { UserSetting::SetIsCameraFixed(isFixed); }

} // namespace GameSettingCmd

namespace ApplicationSetCmds {

static void SetTargetFrame(int frame) {
    constexpr int kLowestSensibleRate = 10;
    // Done all the same, with a word: it is the line's own choice, not a fault.
    if (frame >= 0 && frame < kLowestSensibleRate) Log::Warning("Interesting try");
    Application::SetTargetFrameRate(frame);
}

} // namespace ApplicationSetCmds

REGISTER_COMMAND("camera fixed", GameSettingCmd::SetCameraIsFixed, {"isFixed"});
REGISTER_COMMAND("frame set", ApplicationSetCmds::SetTargetFrame, {"frame"});
