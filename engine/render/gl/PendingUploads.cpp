/*
 * Keeps three queues of work on its way to the GPU and says which piece should be uploaded next. A
 * ticket enters the queue for pictures or for mipmaps, findNext reports it once its decoding is
 * done, and the matching take call removes it and hands it over. findNext itself changes nothing,
 * so the same answer comes back until something is taken, added, forgotten or finished. Nothing
 * here calls GL: names of textures are only stored and given back.
 */
#include "engine/render/gl/PendingUploads.h"

#include <algorithm>

namespace engine {
namespace {

// Widened before multiplying, as 50000 x 50000 is 2.5 billion and would overflow a 32-bit int.
double pixelsOf(int width, int height) {
    return static_cast<double>(width) * height;
}

}  // namespace

void PendingUploads::addPicture(TextureId texture, Ticket ticket) {
    decoding.emplace_back(texture, std::move(ticket));
}

void PendingUploads::addMipmaps(TextureId texture, Ticket ticket) {
    relevelling.emplace_back(texture, std::move(ticket));
}

void PendingUploads::addLevels(Levels levels) {
    mipmapping.push_back(std::move(levels));
}

bool PendingUploads::getIsPictureComing(TextureId texture) const {
    return std::ranges::find(decoding, texture, &Tickets::value_type::first) != decoding.end();
}

bool PendingUploads::getIsPictureDecoding(TextureId texture) const {
    const auto found = std::ranges::find(decoding, texture, &Tickets::value_type::first);
    // A texture with no entry gives false, the same as one whose picture is done.
    return found != decoding.end() && !PictureDecoder::getIsDone(found->second);
}

std::optional<PendingUploads::Next> PendingUploads::findNext() const {
    const auto isDone = [](const auto& entry) { return PictureDecoder::getIsDone(entry.second); };
    // Finished entries overtake unfinished ones: with A still decoding and B done behind it, B is
    // next.
    if (const auto next = std::ranges::find_if(decoding, isDone); next != decoding.end()) {
        const Ticket& ticket = next->second;
        return Next{Kind::picture, next->first,
                    pixelsOf(PictureDecoder::widthOf(ticket), PictureDecoder::heightOf(ticket))};
    }
    if (!mipmapping.empty()) {
        double pixels = 0;
        // The sum covers every level left, because takeLevels hands them all over together.
        for (const Bitmap& level : mipmapping.front().levels) pixels += pixelsOf(level.width, level.height);
        return Next{Kind::restOfLevels, mipmapping.front().texture, pixels};
    }
    if (const auto again = std::ranges::find_if(relevelling, isDone); again != relevelling.end()) {
        // Its first mipmap has a quarter of its pixels.
        const Ticket& ticket = again->second;
        // Half the width and half the height: 2048 x 2048 is 4194304 pixels, and its first mipmap
        // of 1024 x 1024 is 1048576.
        return Next{Kind::firstMipmap, again->first,
                    pixelsOf(PictureDecoder::widthOf(ticket), PictureDecoder::heightOf(ticket)) / 4};
    }
    return std::nullopt;
}

std::optional<PendingUploads::Ticket> PendingUploads::take(Tickets& tickets, TextureId texture) {
    const auto found = std::ranges::find(tickets, texture, &Tickets::value_type::first);
    if (found == tickets.end()) return std::nullopt;
    // Moved out first, since erasing destroys the entry or moves a later one over it.
    Ticket ticket = std::move(found->second);
    tickets.erase(found);
    return ticket;
}

std::optional<PendingUploads::Ticket> PendingUploads::takePicture(TextureId texture) {
    return take(decoding, texture);
}

PendingUploads::Ticket PendingUploads::takeMipmaps(TextureId texture) {
    // Null when no mipmaps are coming for the texture.
    return take(relevelling, texture).value_or(nullptr);
}

PendingUploads::Levels PendingUploads::takeLevels() {
    // Needs a queue that isn't empty, which a findNext that has just answered restOfLevels
    // ensures.
    Levels first = std::move(mipmapping.front());
    mipmapping.erase(mipmapping.begin());
    return first;
}

std::vector<unsigned> PendingUploads::forget(TextureId texture) {
    const auto isForgotten = [&](const auto& entry) {
        if (entry.first != texture) return false;
        // The test also cancels, while the ticket is still held; erase_if runs it once for each
        // entry.
        PictureDecoder::cancel(entry.second);
        return true;
    };
    std::erase_if(decoding, isForgotten);
    std::erase_if(relevelling, isForgotten);
    std::vector<unsigned> names;
    std::erase_if(mipmapping, [&](const Levels& each) {
        if (each.texture != texture) return false;
        // Saved before the entry goes, as the name is needed to delete the GL texture.
        names.push_back(each.name);
        return true;
    });
    return names;
}

void PendingUploads::clear() {
    for (const Tickets* tickets : {&decoding, &relevelling}) {
        for (const auto& entry : *tickets) PictureDecoder::cancel(entry.second);
    }
    decoding.clear();
    relevelling.clear();
    mipmapping.clear();
}

}  // namespace engine
