/*
 * Turns samples into the bytes of a sound file and hands them back as a string. The WAV path
 * builds nested RIFF chunks by hand around mono 16-bit PCM. The MP3 path lets LAME write into one
 * buffer in three passes (encode, flush, tag) and returns nothing if starting, encoding or
 * flushing fails.
 */
#include "bake/sounds/Encoding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include <lame/lame.h>

namespace bake {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kKilobitsPerSecond = 160;
constexpr int kEncoderQuality = 5;  // From 0, the best and slowest, to 9.

// Keeps the lowest bytes of the number, so a negative sample cast to size_t still gives its two's
// complement: -1 becomes FF FF in two bytes.
template <int byteCount>
std::string littleEndian(std::size_t number) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xFF);
    return bytes;
}

// Adds no padding byte, which RIFF wants after content of odd size. The content here is even: 16
// bytes of format, and two bytes a sample.
std::string chunk(const char* name, const std::string& content) {
    return name + littleEndian<4>(content.size()) + content;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// Null if LAME cannot allocate or refuses the settings. The lock is held until the settings are
// in, as lame_init_params belongs to the start too.
Encoder startEncoder() {
    static std::mutex sharedTables;  // LAME fills global tables as it starts.
    const std::scoped_lock lock(sharedTables);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) return encoder;
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kEncoderQuality);
    if (lame_init_params(encoder.get()) < 0) encoder.reset();
    return encoder;
}

}  // namespace

std::string encodeWav(const Samples& sound) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    const std::string format = littleEndian<2>(kPcm) + littleEndian<2>(kChannels) +
                               littleEndian<4>(kSampleRate) + littleEndian<4>(kSampleRate * kBytesPerSample) +
                               littleEndian<2>(kBytesPerSample) + littleEndian<2>(8 * kBytesPerSample);
    std::string data;
    for (const float sample : sound) {
        // The clamp comes before the scaling, so 1.5 is written as 32767 and does not wrap round
        // to a negative sample.
        data += littleEndian<kBytesPerSample>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767));
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::optional<std::string> encodeMp3(const Stereo& music) {
    const Encoder encoder = startEncoder();
    if (!encoder) return std::nullopt;

    // Taken from the left channel alone, so the right one must be at least as long.
    const auto count = static_cast<int>(music.left.size());
    const int room = count + count / 4 + 7200;  // LAME's own bound.
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer_ieee_float(encoder.get(), music.left.data(), music.right.data(),
                                                   count, bytes.data(), room);
    // The flush writes straight after the body, in the space that is left.
    const int tail = body < 0 ? -1 : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) return std::nullopt;
    // Overwrites the frame that LAME reserved at the start of the stream. It must follow the
    // flush, when the totals it records are known.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.begin() + body + tail);
}

}  // namespace bake
