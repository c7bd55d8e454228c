/*
 * Holds the live records by id, and beside them those that only drawings still need. Each drawing
 * lists a texture it shows once, and drawingsShowing counts the drawings per texture, with no
 * entry left at zero. remove and beginDrawing look there to choose between setting an old record
 * aside and letting it go, and forgetShowings lowers the counts again. remakeAll goes through both
 * maps, so that a replay finds what it shows.
 */
#include "engine/render/gl/TextureRecords.h"

#include <algorithm>
#include <utility>

namespace engine {

TextureId TextureRecords::add(Record record) {
    records.emplace(++lastId, std::move(record));
    return lastId;
}

void TextureRecords::remove(TextureId texture) {
    auto node = records.extract(texture);
    if (node.empty()) return;
    // Its own showings stay counted while it is kept, since replaying it needs them.
    if (drawingsShowing.contains(texture)) {
        node.mapped().forgetNames();
        keptForDrawings.insert(std::move(node));
    } else {
        forgetShowings(node.mapped());
    }
}

// Letting one drawing go can free a chain: if C shows B, B shows A, and A and B were removed
// before, removing C takes B's count from 1 to 0 and drops B, and then A in the same way.
void TextureRecords::forgetShowings(const Record& record) {
    const auto* drawing = std::get_if<Drawing>(&record.source);
    if (!drawing) return;
    for (const TextureId shown : drawing->shown) {
        const auto count = drawingsShowing.find(shown);
        if (--count->second > 0) continue;
        drawingsShowing.erase(count);
        auto kept = keptForDrawings.extract(shown);
        if (!kept.empty()) forgetShowings(kept.mapped());
    }
}

TextureRecords::Record* TextureRecords::find(TextureId texture) {
    return const_cast<Record*>(std::as_const(*this).find(texture));
}

const TextureRecords::Record* TextureRecords::find(TextureId texture) const {
    const auto found = records.find(texture);
    return found == records.end() ? nullptr : &found->second;
}

// Unlike find, this looks among the kept records too, as a replayed batch may show one of them.
unsigned TextureRecords::nameOf(TextureId texture, bool isShrunk) const {
    for (const auto* records : {&this->records, &keptForDrawings}) {
        const auto found = records->find(texture);
        if (found == records->end()) continue;
        const Record& record = found->second;
        return isShrunk && record.smallerName != 0 ? record.smallerName : record.name;
    }
    return 0;
}

// The kept records gave up their names when they were set aside.
void TextureRecords::forgetNames() {
    for (auto& [id, record] : records) record.forgetNames();
}

void TextureRecords::beginDrawing(TextureId target, Rgba clearColour) {
    Record* record = find(target);
    if (!record) return;
    if (drawingsShowing.contains(target)) {
        keepForDrawings(target, *record);
    } else {
        forgetShowings(*record);
    }
    // This comes last, as the calls above still read the old source.
    record->source = Drawing{.clearColour = clearColour, .order = ++drawingsBegun};
}

// Textures are seldom drawn into twice, so every drawing is looked through.
void TextureRecords::keepForDrawings(TextureId texture, const Record& record) {
    // With lastId at 9 and texture 5 drawn again, the old record is copied under 10, the drawings
    // that showed 5 now show 10, and 5 starts with no count.
    const TextureId was = ++lastId;
    for (auto* records : {&this->records, &keptForDrawings}) {
        for (auto& [id, other] : *records) {
            auto* drawing = std::get_if<Drawing>(&other.source);
            if (!drawing || std::ranges::find(drawing->shown, texture) == drawing->shown.end()) continue;
            // Both places change: the list drives the counts, and the batches' states are what is
            // drawn again.
            std::ranges::replace(drawing->shown, texture, was);
            for (auto& step : drawing->steps) {
                auto* batch = std::get_if<Batch>(&step);
                if (batch && batch->state.texture == texture) batch->state.texture = was;
            }
        }
    }
    keptForDrawings.emplace(was, Record{record}).first->second.forgetNames();
    drawingsShowing.emplace(was, std::exchange(drawingsShowing.at(texture), 0));
    drawingsShowing.erase(texture);
}

TextureRecords::Drawing* TextureRecords::findDrawing(TextureId texture) {
    Record* record = find(texture);
    return record ? std::get_if<Drawing>(&record->source) : nullptr;
}

void TextureRecords::addClip(TextureId target, const Rect& pixels) {
    if (Drawing* drawing = findDrawing(target)) drawing->steps.emplace_back(Clip{pixels});
}

void TextureRecords::addBatch(TextureId target, const DrawState& state, std::span<const Vertex> vertices) {
    Drawing* drawing = findDrawing(target);
    if (!drawing) return;
    drawing->steps.emplace_back(Batch{state, {vertices.begin(), vertices.end()}});
    // Counted once per drawing, however many batches use it, as forgetShowings takes off just one.
    if (state.texture == kNoTexture ||
        std::ranges::find(drawing->shown, state.texture) != drawing->shown.end())
        return;
    drawing->shown.push_back(state.texture);
    ++drawingsShowing[state.texture];
}

void TextureRecords::remakeAll(const std::function<void(Record&)>& remake,
                               const std::function<void(TextureId, const Record&)>& replay,
                               const std::function<void(Record&)>& unmake) {
    struct Drawn {
        int order;
        TextureId id;
        const Record* record;
    };
    // The pointers hold only while the callbacks remove no record.
    std::vector<Drawn> drawn;
    for (auto* records : {&this->records, &keptForDrawings}) {
        for (auto& [id, record] : *records) {
            remake(record);
            if (const auto* drawing = std::get_if<Drawing>(&record.source))
                drawn.push_back({drawing->order, id, &record});
        }
    }
    // Each beginDrawing has an order of its own, and a kept copy retains the older one, so it is
    // replayed before the drawing that took its place.
    std::ranges::sort(drawn, {}, &Drawn::order);
    for (const Drawn& each : drawn) replay(each.id, *each.record);
    for (auto& [id, record] : keptForDrawings) unmake(record);
}

void TextureRecords::visitAll(const std::function<void(const Record&)>& visit) const {
    for (const auto* records : {&this->records, &keptForDrawings}) {
        for (const auto& [id, record] : *records) visit(record);
    }
}

}  // namespace engine
