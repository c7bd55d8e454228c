// Decodes picture files on threads of its own, so that a scene can be built while the scene before it
// still shows, and makes their mipmaps there too. Each picture has a ticket, by which its pixels are taken.
// The drawing thread reads each file and checks its layout and header as it starts it, so that a file that
// is cut short or claims an impossible size is known at once. It also gives the buffer of a small picture,
// and frees it once its pixels are on the GPU, so that the decoding threads' heaps keep no free blocks.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/gl/Bitmap.h"

namespace engine {

class PictureDecoder {
public:
    class Decoding;
    using Ticket = std::shared_ptr<Decoding>;

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    // Waits for the picture that each thread is decoding. Those still queued are not decoded: their tickets
    // are done, and give nothing.
    ~PictureDecoder();

    // Null for a file that is missing, cut short, wider or taller than the largest side, or of more pixels
    // than a picture may hold; nothing is allocated for its pixels then.
    Ticket start(const std::string& path, int largestSide, bool withMipmaps = false);
    // The mipmaps of a picture already decoded, which the ticket keeps until it goes.
    Ticket startMipmaps(Bitmap picture);

    static int widthOf(const Ticket& ticket);
    static int heightOf(const Ticket& ticket);
    static bool getIsDone(const Ticket& ticket);
    // Waits until it is decoded. None when its pixels turned out damaged, or it was dropped or cancelled.
    static std::optional<Bitmap> take(const Ticket& ticket);
    // Waits for the levels below the picture, the largest first; none when its pixels turned out damaged.
    static std::vector<Bitmap> takeMipmaps(const Ticket& ticket);
    // Its picture is no longer wanted: unless a thread has begun it, it is dropped undecoded, however many
    // copies of the ticket are held.
    static void cancel(const Ticket& ticket);

private:
    void enqueue(const Ticket& decoding);
    void decodeQueued(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<Ticket> waiting;  // Guarded by the mutex; the oldest first.
    std::vector<std::jthread> threads;
};

}  // namespace engine
