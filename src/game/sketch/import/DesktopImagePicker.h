#pragma once
// Picks a picture with the desktop's file dialog, which it owns while that is open.

#include <memory>

#include "engine/platform/FileDialog.h"
#include "game/sketch/import/IImagePicker.h"

namespace SketchBoard {

class DesktopImagePicker final : public IImagePicker {
public:
    // A dialog that is still open serves the new request too.
    void PickImage() override;
    void Poll(DrawBoardImageImportReceiver& receiver) override;
    void Dismiss() override { dialog_.reset(); }

private:
    std::unique_ptr<FileDialog> dialog_;
};

} // namespace SketchBoard
