/*
 * Loads pictures on one worker thread, which also premultiplies, pads and halves them. Take queues
 * a request and leaves an unfilled result under its path; Work fills that result, and a later Take
 * moves it out. The mutex guards the queue, the results and the stop flag, and is not held while a
 * picture is decoded.
 */
#include "engine/render/gl/PictureDecoder.h"

#include "engine/render/gl/TexturePixels.h"

namespace {

std::vector<Image> Prepare(const PictureDecoder::Request& request) {
    auto image = Image::Load(request.path);
    // A failed load or a changed size gives an empty list, which Take still hands over as an
    // answer.
    if (!image || image->Size() != request.size) return {};
    return MipLevels(Padded(Premultiplied(std::move(*image)), request.cellSize, request.margin), request.levels);
}

} // namespace

PictureDecoder::PictureDecoder() : worker_([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::optional<std::vector<Image>> PictureDecoder::Take(const Request& request, std::int64_t frame) {
    const std::scoped_lock lock(mutex_);
    const auto [result, isNew] = results_.try_emplace(request.path, Result{frame});
    if (isNew) {
        queue_.push_back(request);
        wake_.notify_one();
        return std::nullopt;
    }
    if (!result->second.levels) return std::nullopt;
    auto levels = std::move(result->second.levels);
    results_.erase(result);
    return levels;
}

void PictureDecoder::Forget(std::int64_t before) {
    const std::scoped_lock lock(mutex_);
    // A result still without levels stays, however old, or asking again would queue its file
    // twice.
    std::erase_if(results_, [before](const auto& each) { return each.second.levels && each.second.askedAt < before; });
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::vector<Image> levels = Prepare(request);
        lock.lock();
        if (const auto result = results_.find(request.path); result != results_.end())
            result->second.levels = std::move(levels);
    }
}
