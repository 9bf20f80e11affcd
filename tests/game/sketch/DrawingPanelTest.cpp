/*
 * The drawing window is driven here as a player would, by injected pointer, wheel, keys and
 * dropped files, and judged by the canvas, the brush tip, the notices and the sounds. Pictures
 * come in by a drop or through the static Importer::picker, which a test may fill with a scripted
 * picker or with the desktop one, and which the fixture empties at the end. For the desktop picker
 * a shell script takes the place of the system dialog. Test and script talk through files in a
 * temporary folder while the game is stepped on.
 */
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/Sketching.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/effects/PopTextPanel.h"
#include "game/services/sound/Audio3DManager.h"
#include "game/sketch/DrawBroadPanel.h"
#include "game/sketch/board/ColorOption.h"
#include "game/sketch/board/DrawBoard.h"
#include "game/sketch/board/DrawBrush.h"
#include "game/sketch/import/DesktopImagePicker.h"
#include "game/sketch/import/DrawBoardImageImportReceiver.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace {

using namespace SketchBoard;
using Importer = DrawBoardImageImporter;

constexpr Vec2 kCanvasMiddle{0.5f, 0.5f}, kCorner{0.05f, 0.05f};
constexpr int kSunPreset = 10;

// A pick is answered from Poll and not from PickImage, so a test decides in which frame the answer
// comes by setting `choice` and stepping the game.
struct ScriptedPicker final : IImagePicker {
    void PickImage() override { isOpen = true; }
    void Poll(DrawBoardImageImportReceiver& receiver) override {
        // Emptied as it is handed over, so one choice is answered once. It does not look at
        // isOpen, which lets a test send an answer after the picker was dismissed.
        if (!choice.empty()) receiver.OnPickSuccess(std::exchange(choice, ""));
    }
    void Dismiss() override { isOpen = false; }

    bool isOpen = false;
    std::string choice;
};

class DrawingPanel : public GameTest {
protected:
    // The panel member is already set here, since members are initialised before the constructor's
    // body runs.
    DrawingPanel() { Open(); }
    // The picker is static and would reach into the next test. Without one, the import button
    // shows the hint to drop a file.
    ~DrawingPanel() override { Importer::picker = nullptr; }

    void Open() {
        panel->OpenForDrawing(nullptr, nullptr);
        game.Idle();
    }
    // Rounded to bytes, so that colours can be compared exactly.
    Pixel At(Vec2 uv) const { return Pixel::From(panel->drawBroad->SampleColorAt(uv)); }
    const BrushTip& Tip() const { return panel->drawBrush->Tip(); }
    void PressWithControl(Key key) {
        // Control is held for a full step before the key goes down and is let go only after the
        // key press is over.
        Input::InjectKey(Key::LeftControl, true);
        game.Step();
        game.Press(key);
        Input::InjectKey(Key::LeftControl, false);
    }
    // Reads the last child, where the newest notice stands. The text is empty as long as nothing
    // was announced, and the check that a cancel is silent relies on that.
    static std::string Notice() {
        return PopTextPanel::Instance()->Object()->Children().back()->GetInChildren<Text>()->GetText();
    }

    Ref<DrawBroadPanel> panel = DrawBroadPanel::Instance();
};

TEST_F(DrawingPanel, ToolsAnswerThePointerAndTheKeys) {
    DrawLine(game, {{0.4f, 0.5f}, {0.6f, 0.5f}});
    const Pixel ink = At(kCanvasMiddle);
    EXPECT_EQ(ink, Pixel::From(Palette::kInk));
    FillWith(game, kSunPreset, kCorner);
    EXPECT_EQ(At({0.9f, 0.9f}), Pixel::From(Palette::kSun));
    EXPECT_EQ(At(kCanvasMiddle), ink);

    // The right button picks the colour under it without a change to the eyedropper.
    game.Click(CanvasPoint(kCanvasMiddle), kRightButton);
    EXPECT_EQ(Pixel::From(Tip().brushCol), ink);
    // The window hands the interface only the left and the right button, but the brush does not count on that.
    const PointerEvent middle{.position = CanvasPoint(kCorner), .button = kMiddleButton};
    panel->drawBrush->OnPointerDown(middle);
    panel->drawBrush->OnPointerUp(middle);
    EXPECT_EQ(Pixel::From(Tip().brushCol), ink) << "the middle button picks nothing";
    EXPECT_EQ(At(kCorner), Pixel::From(Palette::kSun)) << "nor paints";
    game.Click("SketchEyedropper");
    game.Click(CanvasPoint(kCorner));
    EXPECT_EQ(Pixel::From(Tip().brushCol), Pixel::From(Palette::kSun));

    // One undo has to take back the fill. Had either pick recorded a step, that step would be
    // undone instead and the corner would still be yellow.
    PressWithControl(Key::Z);
    EXPECT_EQ(At(kCorner), Pixel{}) << "picking a colour is no step of the history";
    PressWithControl(Key::Y);
    // Key 2 takes the eraser, which clears the ink down to transparent.
    game.Press(Key::Alpha2);
    game.Click(CanvasPoint(kCanvasMiddle));
    EXPECT_EQ(At(kCanvasMiddle), Pixel{});
    EXPECT_NE(At(kCorner), Pixel{});
}

// Esc closes the window as its 取消 does, but asks first once something is painted, and that question takes the press
// that answers it.
TEST_F(DrawingPanel, EscCancelsAndAsksFirstWhenSomethingIsPainted) {
    // Shared with the callback, which the panel may still hold when this test's locals are gone.
    const auto cancelled = MakeShared<int>(0);
    const auto openCounting = [&] {
        panel->OpenForDrawing(nullptr, {this, [cancelled] { ++*cancelled; }});
        game.Idle();
    };
    const auto asking = [] { return Contains(GameSession::Clickable(), "ConfirmYes"); };
    // The fixture opened the panel without a callback, so it is closed first and opened again with
    // one that counts.
    panel->Cancel();
    openCounting();
    game.Press(Key::Escape);
    EXPECT_FALSE(panel->IsOpen()) << "an empty board closes at once";
    EXPECT_EQ(*cancelled, 1);

    openCounting();
    DrawLine(game, {{0.4f, 0.5f}, {0.6f, 0.5f}});
    const Pixel ink = At(kCanvasMiddle);
    game.Press(Key::Escape);
    // Leaves time for a close that comes late to show up as well.
    game.Wait(0.5f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(asking());
    game.Press(Key::Escape);
    game.Wait(0.5f);
    EXPECT_FALSE(asking());
    EXPECT_TRUE(panel->IsOpen()) << "the Esc that dismisses the question keeps the painting";
    EXPECT_EQ(At(kCanvasMiddle), ink);
    EXPECT_EQ(*cancelled, 1);

    game.Press(Key::Escape);
    game.Wait(0.5f);
    game.Click("ConfirmYes");
    EXPECT_FALSE(panel->IsOpen());
    // One for the empty board and one for the confirmed question. Asking and dismissing count
    // nothing.
    EXPECT_EQ(*cancelled, 2);
}

TEST_F(DrawingPanel, TheEraserKeepsItsOwnSize) {
    const auto slider = Scene::FindObject("SketchSize")->Get<Slider>();
    game.Scroll(-12.5f);
    // The slider is now at 0.5. Sizes run from 0.008 to 0.12 along a curve that leaves more of its
    // travel to small brushes: 0.5 gives about 0.032, where a straight line would give 0.064.
    EXPECT_NEAR(Tip().BrushSize, 0.008f + 0.112f * std::pow(0.5f, 2.2f), 1e-5f);
    game.Press(Key::Alpha2);
    EXPECT_EQ(Tip().BrushSize, 0.04f);
    game.Scroll(100);
    game.Press(Key::Alpha3);
    // Key 3 leaves the eraser, and the slider is back at the 0.5 set before, untouched by the
    // scroll of 100.
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
}

TEST_F(DrawingPanel, ThePickerAndTheBrushFollowEachOther) {
    const Vec2 square = GameSession::PointOf("SketchPalette");
    // Dragged far past the edge, the handle stops in the corner of full saturation and brightness.
    game.Drag(square, square + Vec2(300));
    game.Click("SketchHue");
    // The middle of the hue slider is cyan. A click that lands slightly below 0.5 lowers only the
    // blue, hence the tolerance there.
    EXPECT_THAT(Pixel::From(Tip().brushCol), testing::FieldsAre(0, 255, testing::Gt(250), 255));

    panel->drawBrush->SetBrushColor({0.4f, 0.2f, 0.6f});
    const Hsv shown = Scene::FindComponent<ColorOption>()->Current();
    // Blue is the largest part, so the hue is (4 + (0.4 - 0.2) / (0.6 - 0.2)) / 6 = 0.75.
    EXPECT_NEAR(Scene::FindObject("SketchHue")->Get<Slider>()->Value(), 0.75f, 1e-4f);
    EXPECT_EQ(Pixel::From(shown.ToColor()), Pixel::From(Tip().brushCol));
}

TEST_F(DrawingPanel, APictureComesFromThePickerOrFromADrop) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/green.png";
    constexpr Pixel kGreen{0, 255, 0, 255};
    ASSERT_TRUE(Image(DrawBoard::kSize.x, DrawBoard::kSize.y, kGreen).SavePng(path));

    game.Click("SketchImport");
    EXPECT_EQ(Notice(), Importer::kDropHint);
    // A folder can be dropped too, and has to fail with a notice.
    Input::InjectDroppedFile(folder.Path());
    game.Step();
    EXPECT_EQ(Notice(), "导入图片失败");
    Input::InjectDroppedFile(path);
    game.Step();
    EXPECT_EQ(Notice(), "已导入图片");
    EXPECT_EQ(At(kCanvasMiddle), kGreen);

    Importer::picker = std::make_unique<ScriptedPicker>();
    auto& picker = static_cast<ScriptedPicker&>(*Importer::picker);
    game.Click("SketchImport");
    game.Click("SketchCancel");
    EXPECT_FALSE(picker.isOpen);
    Open();
    // The request was made for the drawing that has been cancelled, so its answer must not land on
    // the new one.
    picker.choice = path;
    game.Step();
    EXPECT_EQ(At(kCanvasMiddle), Pixel{}) << "an answer to the drawing before";

    // The same file is taken once it is asked for again, so it was the timing that kept it out
    // before.
    game.Click("SketchImport");
    picker.choice = path;
    game.Step();
    EXPECT_EQ(At(kCanvasMiddle), kGreen);
}

TEST_F(DrawingPanel, PaintIsHeardAsAStrokeGoesOnButNotEveryFrame) {
    // How many takes of the stroke sound began meanwhile.
    const auto heard = [this](const std::function<void()>& act) {
        std::map<const AudioSource*, float> playing;
        int takes = 0;
        // Looks at the sources after each frame. A take is new if its source was silent the frame
        // before, or if its position went back: 0.1, 0.2, 0.0 is a second take on the same source.
        game.onFrame = [&] {
            std::map<const AudioSource*, float> now;
            for (const auto& source : Audio3DManager::Instance()->Object()->GetAllInChildren<AudioSource>()) {
                if (!source->IsPlaying() || !source->clip->Name().starts_with("Sound/brush")) continue;
                const auto before = playing.find(source.Get());
                if (before == playing.end() || source->PlayPosition() < before->second) ++takes;
                now[source.Get()] = source->PlayPosition();
            }
            // Sources that fell silent drop out here, so their next start counts again.
            playing = std::move(now);
        };
        act();
        // Gives sounds that start late the time to be counted.
        game.Wait(1);
        // The callback refers to locals of this call and must not outlive it.
        game.onFrame = nullptr;
        return takes;
    };

    constexpr int kFrames = 120;
    std::vector<Vec2> zigZag;
    // Jumps between 0.1 and 0.5 each frame, so the brush covers a long way all the time.
    for (int frame = 0; frame < kFrames; ++frame) zigZag.push_back({0.1f + 0.4f * static_cast<float>(frame % 2), 0.5f});
    const int stroke = heard([&] { DrawLine(game, zigZag); });
    EXPECT_GE(stroke, 3);
    // At most 12 takes in 120 frames, while a sound for each frame would make 120.
    EXPECT_LE(stroke, kFrames / 10);
    EXPECT_EQ(heard([&] { DrawLine(game, std::vector(kFrames, kCorner)); }), 1) << "a brush held still";
    EXPECT_EQ(heard([&] { game.Click(CanvasPoint(kCanvasMiddle), kRightButton); }), 0);
    EXPECT_EQ(heard([&] { FillWith(game, kSunPreset, kCorner); }), 1);
    game.Press(Key::Alpha2);
    EXPECT_EQ(heard([&] { game.Click(CanvasPoint(kCorner)); }), 1);
    game.Click("SketchEyedropper");
    EXPECT_EQ(heard([&] { DrawLine(game, zigZag); }), 0);
}

TEST_F(DrawingPanel, AReceiverLeftBehindAnswersAgain) {
    // Has the receiver's name but not its component. The import must add the component to this
    // object and not create a second one of the same name.
    const auto left = SceneObject::Create(Importer::ReceiverObjectName);
    left->KeepAcrossScenes();
    Importer::picker = std::make_unique<ScriptedPicker>();
    game.Click("SketchImport");
    const auto named = std::ranges::count_if(
        Scene::Roots(), [](const auto& root) { return root->name == Importer::ReceiverObjectName; });
    EXPECT_EQ(named, 1);
    ASSERT_TRUE(left->Get<DrawBoardImageImportReceiver>());
    left->Get<DrawBoardImageImportReceiver>()->OnPickError("相册打不开");
    EXPECT_EQ(Notice(), "相册打不开");

    // Filled beforehand, to show that a failed pick empties it.
    std::string path = "left over", error;
    EXPECT_FALSE(Importer::TryPickImage(path, error));
    EXPECT_EQ(path, "");
    EXPECT_EQ(error, "Android should use BeginPickImage.");
}

// The system's file dialog, played by a program of the test's own that is the only one on the PATH. It notes its
// arguments and its process, answers what it is told to, and pays no heed to a polite request to end.
class DesktopDialog : public DrawingPanel {
protected:
    using Clock = std::chrono::steady_clock;
    // Shorter than the 750 * 0.02 = 15 seconds after which the script gives up, so a wait in this
    // test ends before the dialog would end by itself.
    static constexpr std::chrono::seconds kPatience{10};
    static constexpr Pixel kGreen{0, 255, 0, 255};

    // The old PATH is saved before it is replaced. With only the test's folder on it, a real
    // dialog installed on the machine is never started.
    DesktopDialog() : path_(std::getenv("PATH")) {
        std::filesystem::create_directories(Bin());
        setenv("PATH", Bin().c_str(), 1);
        EXPECT_TRUE(Image(DrawBoard::kSize.x, DrawBoard::kSize.y, kGreen).SavePng(Picture()));
        Importer::picker = std::make_unique<DesktopImagePicker>();
    }
    ~DesktopDialog() override { setenv("PATH", path_.c_str(), 1); }

    void Install(const std::string& program) const {
        // One script serves under either program's name and gets the folder's path filled in.
        folder.Write("bin/" + program, fmt::format(kStandIn, folder.Path()));
        chmod((Bin() + "/" + program).c_str(), 0755);
    }
    void Uninstall(const std::string& program) const { std::filesystem::remove(Bin() + "/" + program); }
    std::string Picture() const { return folder.Path() + "/green.png"; }

    // Clicks the import button, and waits until the dialog is there.
    pid_t OpenDialog() {
        // A dialog that was ended could note nothing more.
        std::filesystem::remove(folder.Path() + "/pid");
        game.Click("SketchImport");
        Within([&] { return !Noted("pid").empty(); });
        // If no dialog came in time this is 0, which IsRunning reports as not running. Passed to
        // kill, 0 would mean the test's own process group.
        return std::atoi(Noted("pid").c_str());
    }
    // Relies on the script writing one argument per line.
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        std::istringstream noted(Noted("arguments"));
        for (std::string line; std::getline(noted, line);) lines.push_back(line);
        return lines;
    }
    // The dialog closes with this exit code after printing `printed`, and the game takes the answer.
    void Answer(pid_t dialog, int code, const std::string& printed) {
        folder.Write("answer.new", fmt::format("{}\n{}", code, printed));
        // The script waits for this name, so the file is renamed into place whole and is never
        // read half written.
        std::filesystem::rename(folder.Path() + "/answer.new", folder.Path() + "/answer");
        // An ended process still answers to kill until its parent has waited for it, so this also
        // shows that the game did so.
        EXPECT_TRUE(Within([&] { return !IsRunning(dialog); })) << "the game never took the answer";
        game.Step();
    }
    // A process that has ended and been waited for.
    static bool IsRunning(pid_t process) { return process > 0 && kill(process, 0) == 0; }

    TempFolder folder;

private:
    // Sets its own PATH, as the inherited one has no system tools. The arguments are written
    // before the process number, which is moved into place whole, so whoever sees the number can
    // read both. The first line of the answer becomes the exit code and `cat` prints the rest.
    // Both notes are removed at the end, so the next dialog does not take an old answer. Doubled
    // braces are for fmt, which turns them into single ones.
    static constexpr const char* kStandIn = R"(#!/bin/sh
PATH=/usr/bin:/bin
trap '' TERM
here='{0}'
printf '%s\n' "$@" > "$here/arguments"
echo $$ > "$here/pid.new" && mv "$here/pid.new" "$here/pid"
waited=0
while [ ! -e "$here/answer" ]; do
    waited=$((waited + 1))
    [ $waited -gt 750 ] && touch "$here/gave-up" && exit 3
    sleep 0.02
done
{{ read code; cat; }} < "$here/answer"
rm -f "$here/answer" "$here/pid"
exit $code
)";

    std::string Bin() const { return folder.Path() + "/bin"; }
    // What the dialog noted in that file; empty while there is none.
    std::string Noted(const std::string& name) const {
        std::ifstream file(folder.Path() + "/" + name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Steps the game until the condition holds, for a few seconds at most.
    bool Within(const std::function<bool()>& condition) {
        for (const auto end = Clock::now() + kPatience; Clock::now() < end; game.Step())
            if (condition()) return true;
        return false;
    }

    std::string path_;
};

TEST_F(DesktopDialog, TheGameGoesOnWhileItIsOpenAndTakesItsAnswer) {
    Install("zenity");
    pid_t dialog = OpenDialog();
    ASSERT_TRUE(IsRunning(dialog));
    EXPECT_THAT(Arguments(), testing::ElementsAre("--file-selection", "--title=选择图片",
                                                  "--file-filter=图片 | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"))
        << "each argument arrives whole, as no shell takes part";
    DrawLine(game, {{0.4f, 0.5f}, {0.6f, 0.5f}});
    const Pixel ink = At(kCanvasMiddle);
    EXPECT_NE(ink, Pixel{}) << "the brush paints while the dialog is open";
    ASSERT_TRUE(IsRunning(dialog));
    // Exit code 1 is a cancel, 0 comes with a path, and another code such as 255 counts as a
    // failure.
    Answer(dialog, 1, "");
    EXPECT_EQ(Notice(), "") << "a cancel says nothing";
    EXPECT_EQ(At(kCanvasMiddle), ink);

    dialog = OpenDialog();
    // The line break after the path must be stripped; the kdialog answer further down comes
    // without one.
    Answer(dialog, 0, Picture() + "\n");
    EXPECT_EQ(Notice(), "已导入图片");
    EXPECT_EQ(At(kCanvasMiddle), kGreen);

    dialog = OpenDialog();
    Answer(dialog, 255, "");
    EXPECT_EQ(Notice(), Importer::kDropHint) << "a dialog that fails";
}

TEST_F(DesktopDialog, ClosingThePanelEndsItAndKdialogServesWithoutZenity) {
    Install("zenity");
    const pid_t dialog = OpenDialog();
    ASSERT_TRUE(IsRunning(dialog));
    game.Click("SketchCancel");
    // Checked without further steps. As the script ignores SIGTERM, the game has to kill it and
    // wait for it while closing.
    EXPECT_FALSE(IsRunning(dialog));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/gave-up")) << "the game waited for it to end by itself";

    Open();
    Uninstall("zenity");
    Install("kdialog");
    Answer(OpenDialog(), 0, Picture());
    EXPECT_THAT(Arguments(), testing::ElementsAre("--title", "选择图片", "--getopenfilename", ".",
                                                  "图片 (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    EXPECT_EQ(At(kCanvasMiddle), kGreen);

    Uninstall("kdialog");
    game.Click("SketchImport");
    EXPECT_EQ(Notice(), Importer::kDropHint) << "no dialog to be had";
}

} // namespace
