/*
 * Draws every third step of a run and gathers what the checks of those frames find. Watch counts
 * the steps since the last change, draws and sorts the findings; Note limits how many are kept in
 * detail, and Summarise writes them all into the report. Watch has to be called once for each
 * step, because both the drawing rate and the quiet time are counted in its calls.
 */
#include "drive/play/FrameChecker.h"

#include "drive/GameSession.h"
#include "engine/Engine.h"
#include "engine/core/FramePacing.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/Scene.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"

namespace {

// The window's resting rate, at the game's 60 steps a second: a frame every third step, as a resting window draws.
constexpr int kStepsPerFrame = 3;
// Enough to tell one fault from many; the counts go on.
constexpr int kMostKept = 12;

StateJson Area(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

StateJson Where(int step) {
    StateJson where{{"step", step}, {"scene", Scene::ActiveName()}};
    if (RogueManager::Instance() && SceneSwitcher::Instance())
        where["room"] = EnumName(SceneSwitcher::Instance()->CurrentSceneType());
    return where;
}

} // namespace

FrameChecker::FrameChecker(GameSession& game, int compareEvery) : game_(game), compareEvery_(compareEvery) {}

void FrameChecker::Watch() {
    // Asked ahead of the early return, so that a change on a step without a frame still ends the
    // quiet time.
    quietSteps_ = FramePacing::TakeChanged() ? 0 : quietSteps_ + 1;
    if (++steps_ % kStepsPerFrame != 0) return;
    // With compareEvery_ at 10, a comparison is asked for when 0, 10, 20 frames have been painted
    // in parts. If the frame is then painted whole, the count stands still and the next frame asks
    // again.
    const bool compare = compareEvery_ > 0 && inParts_ % compareEvery_ == 0;
    const Graphics::FrameCheck check = game_.Display().DrawCheckedFrame(compare);
    ++drawn_;
    const StateJson where = Where(steps_);
    // Outside a run there is no room to name, and the scene's name is the key instead.
    StateJson& place = byPlace_[where.value("room", where["scene"].get<std::string>())];
    if (place.is_null()) place = {0, 0};
    place[0] = place[0].get<int>() + 1;
    place[1] = place[1].get<int>() + (check.inParts ? 1 : 0);
    if (check.inParts) {
        if (compare) ++compared_;
        ++inParts_;
    }
    if (check.differing > 0) {
        StateJson finding = Where(steps_);
        finding["pixels"] = check.differing;
        finding["area"] = Area(check.differingArea);
        Note(mismatches_, mismatchCount_, std::move(finding));
    }
    if (static_cast<float>(quietSteps_) * Engine::kFixedStep >= FramePacer::kSettleSeconds) {
        ++rested_;
        if (!check.unheard.empty()) {
            StateJson finding = Where(steps_);
            PixelRect all = check.unheard.front();
            // One box around all the parts, which may also cover ground between them that did not
            // change.
            for (const PixelRect& part : check.unheard) all = all.Union(part);
            finding["area"] = Area(all);
            finding["by"] = check.unheardBy;
            Note(unheard_, unheardCount_, std::move(finding));
        }
    }
}

void FrameChecker::Note(StateJson& found, int& count, StateJson finding) const {
    // The thirteenth finding and those after it are counted but not stored.
    if (++count <= kMostKept) found.push_back(std::move(finding));
}

void FrameChecker::Summarise(StateJson& report) const {
    report["frame_checks"] = {{"drawn", drawn_},
                              {"in_parts", inParts_},
                              {"compared", compared_},
                              {"rested", rested_},
                              {"mismatches", mismatchCount_},
                              {"unheard", unheardCount_},
                              {"first_mismatches", mismatches_},
                              {"first_unheard", unheard_},
                              {"drawn_and_in_parts", byPlace_}};
}
