#include "engine/render/gl/PictureDecoder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string_view>

#include <png.h>

#include "engine/core/Memory.h"
#include "engine/core/Threads.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A phone has cores to spare for two, and a scene's pictures are decoded within its fade with two.
constexpr int kThreads = 2;

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kChunkFrame = 12;  // Its length, type and check, around its data.

std::uint32_t readBigEndian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Whether the chunks follow each other, the header first, to the end chunk within the file: a file cut
// short anywhere fails, without a byte of the pixels decoded.
bool getIsWhole(const std::vector<unsigned char>& bytes) {
    const auto begins = [&](std::size_t at, std::string_view what) {
        return std::equal(
            what.begin(), what.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
            [](char wanted, unsigned char byte) { return static_cast<unsigned char>(wanted) == byte; });
    };
    if (bytes.size() < kSignature.size() || !begins(0, kSignature)) return false;
    for (std::size_t at = kSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::size_t length = readBigEndian(&bytes[at]);
        if (at == kSignature.size() && !begins(at + 4, "IHDR")) return false;
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (begins(at + 4, "IEND")) return true;
        at += kChunkFrame + length;
    }
    return false;
}

std::optional<std::vector<unsigned char>> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0)) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// A block as large as this has pages of its own, which the decoding thread maps as it first writes them,
// so that clearing them takes no frame's time. A smaller one comes from the drawing thread's heap, where
// it is freed again, and so no decoding thread's heap keeps its space.
void makeRoomIfSmall(Bitmap& bitmap) {
    if (static_cast<std::size_t>(bitmap.width) * bitmap.height * sizeof(Rgba) < kLargestHeapBlock)
        bitmap.makeRoom();
}

// The mipmap levels for a decoding thread to fill.
std::vector<Bitmap> makeLevelsToFill(int width, int height) {
    std::vector<Bitmap> levels = Bitmap::makeLevelsBelow(width, height);
    for (Bitmap& level : levels) makeRoomIfSmall(level);
    return levels;
}

}  // namespace

class PictureDecoder::Decoding {
public:
    enum class State { queued, decoded, damaged, dropped };

    Decoding() = default;
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() { png_image_free(&image); }

    std::vector<unsigned char> bytes;  // None for a picture that is decoded already.
    png_image image{.version = PNG_IMAGE_VERSION};
    Bitmap bitmap;
    std::vector<Bitmap> levels;  // The mipmaps to make of it, if any.
    std::atomic_bool isCancelled = false;

    // On a decoding thread.
    void decode() {
        bitmap.makeRoom();
        for (Bitmap& level : levels) level.makeRoom();
        bool isDecoded = true;
        if (!bytes.empty()) {
            isDecoded = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0;
            if (isDecoded) bitmap.premultiply();
        }
        if (isDecoded) bitmap.shrinkInto(levels);
        end(isDecoded ? State::decoded : State::damaged);
    }

    // Its decoder has gone before it was decoded.
    void drop() { end(State::dropped); }

    bool getIsDone() {
        const std::scoped_lock lock(mutex);
        return state != State::queued;
    }

    std::optional<Bitmap> take() {
        if (!wait()) return std::nullopt;
        return std::move(bitmap);
    }

    std::vector<Bitmap> takeLevels() {
        if (!wait()) return {};
        return std::move(levels);
    }

private:
    void end(State result) {
        const std::scoped_lock lock(mutex);
        state = result;
        ended.notify_all();
    }

    // False when the picture turned out damaged, or was dropped.
    bool wait() {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return state != State::queued; });
        return state == State::decoded;
    }

    std::mutex mutex;
    std::condition_variable ended;
    State state = State::queued;  // Guarded by the mutex.
};

PictureDecoder::PictureDecoder() {
    for (int i = 0; i < kThreads; ++i) {
        threads.push_back(
            startThread("picture decoder", [this](const std::stop_token& stop) { decodeQueued(stop); }));
    }
}

PictureDecoder::~PictureDecoder() {
    for (auto& thread : threads) thread.request_stop();
    threads.clear();
    for (const Ticket& dropped : waiting) dropped->drop();
}

PictureDecoder::Ticket PictureDecoder::start(const std::string& path, int largestSide, bool withMipmaps) {
    auto decoding = std::make_shared<Decoding>();
    auto bytes = readFile(path);
    if (!bytes || !getIsWhole(*bytes)) return nullptr;
    decoding->bytes = std::move(*bytes);

    png_image& image = decoding->image;
    if (!png_image_begin_read_from_memory(&image, decoding->bytes.data(), decoding->bytes.size()))
        return nullptr;
    const auto side = static_cast<png_uint_32>(std::max(largestSide, 0));
    if (!getIsPictureSize(image.width, image.height) || std::max(image.width, image.height) > side)
        return nullptr;
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    decoding->bitmap = {width, height, {}};
    makeRoomIfSmall(decoding->bitmap);
    if (withMipmaps) decoding->levels = makeLevelsToFill(width, height);
    enqueue(decoding);
    return decoding;
}

PictureDecoder::Ticket PictureDecoder::startMipmaps(Bitmap picture) {
    auto decoding = std::make_shared<Decoding>();
    decoding->levels = makeLevelsToFill(picture.width, picture.height);
    decoding->bitmap = std::move(picture);
    enqueue(decoding);
    return decoding;
}

void PictureDecoder::enqueue(const Ticket& decoding) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(decoding);
    }
    queued.notify_one();
}

int PictureDecoder::widthOf(const Ticket& ticket) {
    return ticket->bitmap.width;
}

int PictureDecoder::heightOf(const Ticket& ticket) {
    return ticket->bitmap.height;
}

bool PictureDecoder::getIsDone(const Ticket& ticket) {
    return ticket->getIsDone();
}

std::optional<Bitmap> PictureDecoder::take(const Ticket& ticket) {
    return ticket->take();
}

std::vector<Bitmap> PictureDecoder::takeMipmaps(const Ticket& ticket) {
    return ticket->takeLevels();
}

void PictureDecoder::cancel(const Ticket& ticket) {
    ticket->isCancelled = true;
}

void PictureDecoder::decodeQueued(const std::stop_token& stop) {
    while (true) {
        Ticket next;
        {
            std::unique_lock lock(mutex);
            // Once stopped, what is queued is left for the destructor to drop.
            queued.wait(lock, stop, [this] { return !waiting.empty(); });
            if (stop.stop_requested()) return;
            next = std::move(waiting.front());
            waiting.pop_front();
        }
        if (next->isCancelled) {
            next->drop();
        } else {
            next->decode();
        }
    }
}

}  // namespace engine
