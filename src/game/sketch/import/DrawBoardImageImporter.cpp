/*
 * Holds a single callback from the moment of a request until an answer, an error or a drop clears
 * it. A request stores the callback, makes sure that a receiver exists to poll the picker, and
 * then starts the picker; the receiver later ends it through CompletePendingRequest.
 */
#include "game/sketch/import/DrawBoardImageImporter.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/sketch/import/DrawBoardImageImportReceiver.h"

namespace SketchBoard {

void DrawBoardImageImporter::BeginPickImage(Answer onCompleted) {
    pendingCallback = std::move(onCompleted);
    if (!pendingCallback) return;
    if (!picker) return CompletePendingRequest("", kDropHint);
    EnsureReceiver();
    try {
        // A picker that throws has its message delivered before BeginPickImage returns.
        picker->PickImage();
    } catch (const std::exception& error) {
        CompletePendingRequest("", error.what());
    }
}

bool DrawBoardImageImporter::TryPickImage(std::string& path, std::string& error) {
    path.clear();
    error = "Android should use BeginPickImage.";
    return false;
}

void DrawBoardImageImporter::CompletePendingRequest(const std::string& path, const std::string& error) {
    // The slot is emptied before the call, so a callback that begins another request does not have
    // it wiped afterwards.
    std::exchange(pendingCallback, nullptr)(path, error);
}

void DrawBoardImageImporter::DropPendingRequest() {
    pendingCallback = nullptr;
    if (picker) picker->Dismiss();
}

void DrawBoardImageImporter::EnsureReceiver() {
    if (receiver) return;
    Ref<SceneObject> object = Scene::FindObject(ReceiverObjectName);
    if (!object) {
        object = SceneObject::Create(ReceiverObjectName);
        object->KeepAcrossScenes();
    }
    receiver = object->Get<DrawBoardImageImportReceiver>();
    if (!receiver) receiver = object->Add<DrawBoardImageImportReceiver>();
}

} // namespace SketchBoard
