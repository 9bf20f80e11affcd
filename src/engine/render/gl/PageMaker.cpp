/*
 * Keeps at most one page in reserve: MakeAhead raises a request, a worker thread started by the
 * first one fulfils it, and Take hands the page over or makes one itself. The flags and the ready
 * page are shared under one mutex.
 */
#include "engine/render/gl/PageMaker.h"

#include <epoxy/gl.h>

PageMaker::PageMaker(Graphics::SideContext side, std::function<unsigned()> make)
    : side_(std::move(side)), make_(std::move(make)), alone_(!side_.enter) {}

PageMaker::~PageMaker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // A page already under way is finished before the stop is seen, so ready_ is settled only
    // after the join.
    if (worker_.joinable()) worker_.join();
    if (ready_) glDeleteTextures(1, &*ready_);
}

void PageMaker::MakeAhead() {
    {
        const std::scoped_lock lock(mutex_);
        if (alone_ || asked_ || ready_) return;
        asked_ = true;
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    changed_.notify_all();
}

unsigned PageMaker::Take() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !asked_ || alone_; });
        if (ready_) {
            const unsigned page = *ready_;
            ready_.reset();
            return page;
        }
    }
    return make_();
}

void PageMaker::Work() {
    const bool entered = side_.enter();
    std::unique_lock lock(mutex_);
    if (!entered) {
        // Clearing the request as well releases a Take already waiting, which then makes its own
        // page.
        alone_ = true;
        asked_ = false;
        changed_.notify_all();
    }
    while (entered) {
        changed_.wait(lock, [this] { return stopping_ || asked_; });
        if (stopping_) break;
        // asked_ stays true while unlocked, so MakeAhead returns without queuing a second page and
        // Take keeps waiting.
        lock.unlock();
        const unsigned page = make_();
        glBindTexture(GL_TEXTURE_2D, 0);
        // The other context may use the page only once it is whole.
        glFinish();
        lock.lock();
        ready_ = page;
        asked_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    side_.leave();
}
