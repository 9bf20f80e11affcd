#pragma once
// A platform's way of letting the player choose a picture file. The importer owns it.

namespace SketchBoard {

class DrawBoardImageImportReceiver;

class IImagePicker {
public:
    virtual ~IImagePicker() = default;

    // Returns at once. Throws, with a message for the player, when it cannot start.
    virtual void PickImage() = 0;
    // Called every frame; hands over the answer once there is one.
    virtual void Poll(DrawBoardImageImportReceiver& receiver) = 0;
    // Nobody is waiting for the answer any more.
    virtual void Dismiss() = 0;
};

} // namespace SketchBoard
