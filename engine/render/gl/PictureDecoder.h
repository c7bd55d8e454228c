// Decodes picture files on threads of its own, so that a scene can be built, and the last one drawn, while
// its pictures load. It knows nothing of GL: the pixels go to the renderer's thread to be uploaded.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/gl/Bitmap.h"

namespace engine {

class PictureDecoder {
public:
    // One picture on its way, for one thread to take.
    class Decoding {
    public:
        explicit Decoding(std::string file) : path(std::move(file)) {}

        bool getIsDone() const;

        // Waits for the pixels, or decodes them on the calling thread when no decoder has begun. None for a
        // file that turns out to be damaged.
        std::optional<Bitmap> take();

    private:
        friend class PictureDecoder;
        enum class Stage { waiting, decoding, done };

        // False when another thread has already begun.
        bool begin();
        void finish(std::optional<Bitmap> pixels);

        const std::string path;
        mutable std::mutex mutex;
        std::condition_variable finished;
        Stage stage = Stage::waiting;
        std::optional<Bitmap> bitmap;
    };

    explicit PictureDecoder(int threadCount);

    // First asked, first decoded. A decoding that nobody holds any more is skipped.
    std::shared_ptr<Decoding> decode(std::string path);

private:
    void work(const std::stop_token& stop);
    std::shared_ptr<Decoding> next(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<std::weak_ptr<Decoding>> queue;
    std::vector<std::jthread> threads;  // Last, so that they stop and join before the queue goes.
};

}  // namespace engine
