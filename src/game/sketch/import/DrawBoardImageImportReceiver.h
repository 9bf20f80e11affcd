#pragma once
// Takes the picker's answer on the main thread and hands it to the pending request. Its object outlives scene loads.

#include <string>

#include "engine/scene/Component.h"
#include "game/sketch/import/DrawBoardImageImporter.h"

namespace SketchBoard {

class DrawBoardImageImportReceiver final : public Component {
public:
    void OnPickSuccess(const std::string& path) { DrawBoardImageImporter::CompletePendingRequest(path, ""); }
    // The message is shown as it is; an empty one says nothing.
    void OnPickError(const std::string& message) { DrawBoardImageImporter::CompletePendingRequest("", message); }

    void Update() override {
        if (const auto& picker = DrawBoardImageImporter::picker) picker->Poll(*this);
    }
};

} // namespace SketchBoard
