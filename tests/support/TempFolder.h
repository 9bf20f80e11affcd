#pragma once
// Private folders for a test's own assets and saves. Each owns its folder and removes it again.

#include <string>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    // Makes the file and the folders above it.
    void Write(const std::string& file, const std::string& content) const;

private:
    std::string path_;
};

// While it lives, the game sees only the assets added to it.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();

    void Add(const std::string& file, const std::string& content);

private:
    TempFolder folder_;
    std::string shippedRoot_;
};
