#pragma once
// Decodes shipped pictures for the atlas on a thread of its own, so that a frame that meets a new picture need not wait
// for it. Pictures are known by their file; the results are for the main thread alone.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

class PictureDecoder {
public:
    struct Request {
        std::string path;
        Vec2Int size;
        // Of the atlas cell, padded by `margin` texels.
        Vec2Int cellSize;
        int margin = 0;
        int levels = 1;
    };

    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // The cell's levels, premultiplied, once they are ready, and then only once; none until then, and the first call
    // asks for them. An empty list for a file that cannot be decoded as it was found at first.
    std::optional<std::vector<Image>> Take(const Request& request, std::int64_t frame);
    // Forgets what was asked for before that frame and never taken.
    void Forget(std::int64_t before);

private:
    struct Result {
        std::int64_t askedAt = 0;
        std::optional<std::vector<Image>> levels;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::unordered_map<std::string, Result> results_;
    bool stopping_ = false;
    std::thread worker_;
};
