#include "game/sketch/import/DrawBoardImageImporter.h"

#include "engine/scene/SceneObject.h"
#include "game/sketch/import/DrawBoardImageImportReceiver.h"

namespace SketchBoard {

void DrawBoardImageImporter::BeginPickImage(Answer onCompleted) {
    pendingCallback = std::move(onCompleted);
    if (!pendingCallback) return;
    if (!picker) return CompletePendingRequest("", kDropHint);
    EnsureReceiver();
    try {
        picker->PickImage();
    } catch (const std::exception& error) {
        CompletePendingRequest("", error.what());
    }
}

void DrawBoardImageImporter::CompletePendingRequest(const std::string& path, const std::string& error) {
    std::exchange(pendingCallback, nullptr)(path, error);
}

void DrawBoardImageImporter::DropPendingRequest() {
    pendingCallback = nullptr;
    if (picker) picker->Dismiss();
}

void DrawBoardImageImporter::EnsureReceiver() {
    if (receiver) return;
    const auto object = SceneObject::Create(ReceiverObjectName);
    object->KeepAcrossScenes();
    receiver = object->Add<DrawBoardImageImportReceiver>();
}

} // namespace SketchBoard
