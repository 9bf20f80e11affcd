#pragma once
// The desktop's dialog for opening a file (zenity or kdialog), running beside the game. It owns that process, and ends
// it when destroyed. A dialog window larger than the screen's usable area is made to fit it.

#include <memory>
#include <optional>
#include <string>

class FileDialog {
public:
    struct Result {
        // Empty when the player chose nothing.
        std::string path;
        bool failed = false;
    };

    // `patterns` are separated by blanks: "*.png *.jpg". None when no dialog program can be started.
    static std::unique_ptr<FileDialog> Open(const std::string& title, const std::string& filterName,
                                            const std::string& patterns);

    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    ~FileDialog();

    // Never waits. The result comes once, when the dialog has closed.
    std::optional<Result> Poll();

private:
    FileDialog(int process, int output) : process_(process), output_(output) {}

    void ReadOutput();

    // 0 once it has ended.
    int process_;
    int output_;
    std::string printed_;
    // Its window, once shown, is fitted onto the screen.
    bool fitted_ = false;
    int polls_ = 0;
};
