#include "engine/render/gl/PictureDecoder.h"

namespace engine {

bool PictureDecoder::Decoding::getIsDone() const {
    const std::scoped_lock lock(mutex);
    return stage == Stage::done;
}

std::optional<Bitmap> PictureDecoder::Decoding::take() {
    if (begin()) finish(Bitmap::load(path));
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return stage == Stage::done; });
    return std::exchange(bitmap, std::nullopt);
}

bool PictureDecoder::Decoding::begin() {
    const std::scoped_lock lock(mutex);
    if (stage != Stage::waiting) return false;
    stage = Stage::decoding;
    return true;
}

void PictureDecoder::Decoding::finish(std::optional<Bitmap> pixels) {
    {
        const std::scoped_lock lock(mutex);
        bitmap = std::move(pixels);
        stage = Stage::done;
    }
    finished.notify_all();
}

PictureDecoder::PictureDecoder(int threadCount) {
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

std::shared_ptr<PictureDecoder::Decoding> PictureDecoder::decode(std::string path) {
    auto decoding = std::make_shared<Decoding>(std::move(path));
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(decoding);
    }
    queued.notify_one();
    return decoding;
}

void PictureDecoder::work(const std::stop_token& stop) {
    while (const auto decoding = next(stop)) {
        if (decoding->begin()) decoding->finish(Bitmap::load(decoding->path));
    }
}

// Null once the decoder stops.
std::shared_ptr<PictureDecoder::Decoding> PictureDecoder::next(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [this] { return !queue.empty(); })) {
        auto decoding = queue.front().lock();
        queue.pop_front();
        if (decoding) return decoding;
    }
    return nullptr;
}

}  // namespace engine
