#include "engine/render/gl/TextureRecords.h"

#include <algorithm>

namespace engine {

TextureId TextureRecords::add(Record record) {
    records.emplace(++lastId, std::move(record));
    return lastId;
}

void TextureRecords::remove(TextureId texture) {
    records.erase(texture);
}

TextureRecords::Record* TextureRecords::find(TextureId texture) {
    const auto found = records.find(texture);
    return found == records.end() ? nullptr : &found->second;
}

unsigned TextureRecords::nameOf(TextureId texture) const {
    const auto found = records.find(texture);
    return found == records.end() ? 0 : found->second.name;
}

void TextureRecords::forgetNames() {
    for (auto& [id, record] : records) record.name = 0;
}

void TextureRecords::beginDrawing(TextureId target, Rgba clearColour) {
    if (Record* record = find(target)) record->source = Drawing{clearColour, {}};
}

TextureRecords::Drawing* TextureRecords::findDrawing(TextureId texture) {
    Record* record = find(texture);
    return record ? std::get_if<Drawing>(&record->source) : nullptr;
}

void TextureRecords::addClip(TextureId target, const Rect& pixels) {
    if (Drawing* drawing = findDrawing(target)) drawing->steps.emplace_back(Clip{pixels});
}

void TextureRecords::addBatch(TextureId target, const DrawState& state, std::span<const Vertex> vertices) {
    if (Drawing* drawing = findDrawing(target))
        drawing->steps.emplace_back(Batch{state, {vertices.begin(), vertices.end()}});
}

// Ids grow, so sorting them puts each drawing after those it may show.
void TextureRecords::remakeAll(const std::function<void(Record&)>& remake,
                               const std::function<void(TextureId, const Drawing&)>& replay) {
    std::vector<TextureId> drawn;
    for (auto& [id, record] : records) {
        remake(record);
        if (std::holds_alternative<Drawing>(record.source)) drawn.push_back(id);
    }
    std::ranges::sort(drawn);
    for (const TextureId id : drawn) replay(id, std::get<Drawing>(records.at(id).source));
}

}  // namespace engine
