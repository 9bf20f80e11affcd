#pragma once
// Makes the atlas's next page ahead of need, on a thread with a context of its own. A software renderer clears the
// whole of a new texture's memory as it makes it, which would cost the frame that first needs the page half of
// itself. Without a side context, a page is made when it is taken. The pages are the caller's once taken.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/Graphics.h"

class PageMaker {
public:
    // `make` runs with a context current, on either thread, and leaves nothing bound that another context needs.
    PageMaker(Graphics::SideContext side, std::function<unsigned()> make);
    ~PageMaker();
    PageMaker(const PageMaker&) = delete;
    PageMaker& operator=(const PageMaker&) = delete;

    // Starts on one more page, unless one is ready or on the way.
    void MakeAhead();
    // The page made ahead, waited for while it is being made, or else one made now.
    unsigned Take();

private:
    void Work();

    Graphics::SideContext side_;
    std::function<unsigned()> make_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool asked_ = false;
    // The side context could not be entered, so pages are made on the caller's thread.
    bool alone_ = false;
    bool stopping_ = false;
    std::optional<unsigned> ready_;
    std::thread worker_;
};
