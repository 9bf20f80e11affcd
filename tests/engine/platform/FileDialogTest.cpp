// The desktop's file chooser, opened for real on a display. Run under one by `tests/on-display.sh`; elsewhere it is
// skipped.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/platform/FileDialog.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kTitle = "mirefold-chooser-under-test";
constexpr Vec2Int kSmallScreen{1280, 720};

// The size of the shown window of that title, as the display has it; none while there is none.
std::optional<Vec2Int> ShownSize() {
    const std::unique_ptr<FILE, int (*)(FILE*)> info(
        popen(fmt::format("xwininfo -name '{}' 2>/dev/null", kTitle).c_str(), "r"), pclose);
    if (!info) return std::nullopt;
    Vec2Int size{0};
    bool viewable = false;
    for (std::array<char, 256> line{}; fgets(line.data(), line.size(), info.get());) {
        std::sscanf(line.data(), " Width: %d", &size.x);
        std::sscanf(line.data(), " Height: %d", &size.y);
        if (std::string_view(line.data()).find("IsViewable") != std::string_view::npos) viewable = true;
    }
    if (!viewable || size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

TEST(FileChooser, OneTallerThanTheScreenIsFittedOntoIt) {
    if (!std::getenv("DISPLAY") || std::system("command -v zenity xwininfo >/dev/null") != 0)
        GTEST_SKIP() << "needs a display, zenity and xwininfo";
    Screen::SetUsableSize(kSmallScreen);
    const auto dialog = FileDialog::Open(kTitle, "图片", "*.png");
    ASSERT_TRUE(dialog);
    // As the game does, frame after frame, until the size has held for a while.
    using Clock = std::chrono::steady_clock;
    std::optional<Vec2Int> size;
    Clock::time_point since = Clock::now();
    for (const auto end = Clock::now() + std::chrono::seconds(20);
         Clock::now() < end && (!size || Clock::now() - since < std::chrono::seconds(2));) {
        EXPECT_FALSE(dialog->Poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        const auto now = ShownSize();
        if (now != size) since = Clock::now();
        size = now;
    }
    ASSERT_TRUE(size) << "the chooser never showed";
    EXPECT_LE(size->x, kSmallScreen.x);
    EXPECT_LE(size->y, kSmallScreen.y);
    Screen::Reset();
}

} // namespace
