#pragma once
// Asks the player for a picture file, and keeps the one request that is waiting for its answer.

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "game/sketch/import/IImagePicker.h"

namespace SketchBoard {

class DrawBoardImageImporter {
public:
    // A path or an error text, the other being empty. Both are empty when the player chose nothing.
    using Answer = Callback<void(const std::string& path, const std::string& error)>;

    static constexpr const char* ReceiverObjectName = "DrawBoardImageImportReceiver";
    // The gallery picker of the Android build. It answers "OnPickSuccess" or "OnPickError" to the receiver's object.
    static constexpr const char* AndroidPickerClassName = "com.tarnwick.mirefold.DrawBoardImagePicker";
    static constexpr const char* kDropHint = "无法打开文件选择窗口，请把 PNG 或 JPEG 图片拖进游戏窗口";

    // Only a game with a real window has one.
    static inline std::unique_ptr<IImagePicker> picker;

    // An earlier request is dropped unanswered.
    static void BeginPickImage(Answer onCompleted);
    // No picker answers at once: this always fails, with `path` empty.
    static bool TryPickImage(std::string& path, std::string& error);
    // Does nothing when no request is waiting.
    static void CompletePendingRequest(const std::string& path, const std::string& error);
    static void DropPendingRequest();

private:
    // The receiver that is known, else one left by an earlier scene, else a new one.
    static void EnsureReceiver();

    static inline Answer pendingCallback;
    static inline Ref<DrawBoardImageImportReceiver> receiver;
};

} // namespace SketchBoard
