/*
 * Keeps at most one file dialog open and turns its result into a success or error call on the
 * receiver.
 */
#include "game/sketch/import/DesktopImagePicker.h"

#include "game/sketch/import/DrawBoardImageImportReceiver.h"

namespace SketchBoard {

void DesktopImagePicker::PickImage() {
    if (!dialog_) dialog_ = FileDialog::Open("选择图片", "图片", "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG");
    if (!dialog_) throw std::runtime_error(DrawBoardImageImporter::kDropHint);
}

void DesktopImagePicker::Poll(DrawBoardImageImportReceiver& receiver) {
    const auto result = dialog_ ? dialog_->Poll() : std::nullopt;
    if (!result) return;
    // The dialog is released before the receiver runs, because its callback may pick again and
    // must then get a new dialog.
    Dismiss();
    if (result->path.empty()) {
        receiver.OnPickError(result->failed ? DrawBoardImageImporter::kDropHint : "");
    } else {
        receiver.OnPickSuccess(result->path);
    }
}

} // namespace SketchBoard
