/*
 * Turns property-list sheets into sprite frames that are found by name. SheetReader collects a
 * sheet's image name and its frames' fields; addSheet then loads the texture and makes a
 * SpriteFrame of each piece. prepareSheet does the parsing and decoding ahead on another thread,
 * and addSheet takes that result or else parses the file itself. All sheets share one set of
 * names, and each entry notes its sheet so that removeSheet can find it.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Reads a property list of the form {image: name, frames: {name: {field: integer}}}.
class FrameCache::SheetReader : public XmlHandler {
public:
    using Fields = std::map<std::string, float, std::less<>>;

    std::string image;
    std::map<std::string, Fields> frames;
    std::map<std::string, int> lines;  // Of each frame's name.

    void onElementStart(std::string_view name, std::span<const XmlAttribute> /*attributes*/) override {
        element = name;
        // The number of keys is thus the depth of open dictionaries, by which onText tells what a
        // value belongs to. Expat insists on balanced tags, so each pop has its push.
        if (name == "dict") keys.emplace_back();
    }

    void onElementEnd(std::string_view name) override {
        element.clear();
        if (name == "dict") keys.pop_back();
    }

    void onText(std::string_view text) override {
        // Skips the white space between tags: after an end tag the element is empty, and after an
        // opening dictionary it is "dict".
        if (keys.empty() || element.empty() || element == "dict") return;
        if (element == "key") {
            // A key replaces the one before it at its depth. With the keys "frames", "ship" and
            // "x", a following value of 12 is stored as frames["ship"]["x"] = 12.
            keys.back() = text;
            if (keys.size() == 2 && keys[0] == "frames") lines[keys[1]] = getLine();
        } else if (keys.size() == 1 && keys[0] == "image") {
            image = text;
        } else if (keys.size() == 3 && keys[0] == "frames") {
            frames[keys[1]][keys[2]] = parseFloat(text);
        }
    }

private:
    std::string element;
    std::vector<std::string> keys;  // The latest key of each open dictionary.
};

namespace {

// A piece beyond the sheet would draw whatever the texture's edge repeats.
bool getIsInside(const Rect& piece, Size sheet) {
    const auto isWithin = [](float from, float length, float whole) {
        return from >= 0 && length >= 0 && from + length <= whole;
    };
    return isWithin(piece.origin.x, piece.size.width, sheet.width) &&
           isWithin(piece.origin.y, piece.size.height, sheet.height);
}

}  // namespace

FrameCache::FrameCache() : prepared("sheet reader") {}

// A sheet still being read ahead is waited for.
FrameCache::~FrameCache() = default;

std::unique_ptr<FrameCache::SheetReader> FrameCache::parseSheet(std::string_view file) {
    auto sheet = std::make_unique<SheetReader>();
    // A failed parse may already have filled in some frames; they are dropped with the reader, so
    // a damaged sheet is never half used.
    return parseXmlFile(file, *sheet) ? std::move(sheet) : nullptr;
}

// On a thread of its own: the sheet, and its picture decoded for the renderer to take.
std::unique_ptr<FrameCache::SheetReader> FrameCache::readAhead(std::string_view file) {
    std::unique_ptr<SheetReader> sheet = parseSheet(file);
    if (!sheet) return nullptr;
    // A picture that is not found is passed over here, as the load in addSheet reports it.
    if (const std::string path = files().find(sheet->image); !path.empty()) renderer().decodeAhead(path);
    return sheet;
}

void FrameCache::prepareSheet(std::string_view file) {
    // The task keeps its own copy of the name, since the caller's view may be gone by the time the
    // thread runs.
    prepared.add(std::string(file), [file = std::string(file)] { return readAhead(file); });
}

void FrameCache::endPreparing() {
    prepared.end();
}

std::unique_ptr<FrameCache::SheetReader> FrameCache::readSheet(std::string_view file) {
    // The test asks whether a result was waiting, not whether it parsed: a sheet that failed ahead
    // comes back as null and is not parsed and logged again.
    if (auto sheet = prepared.take(file)) return std::move(*sheet);
    return parseSheet(file);
}

void FrameCache::addSheet(std::string_view file) {
    const std::unique_ptr<SheetReader> read = readSheet(file);
    if (!read) return;
    SheetReader& sheet = *read;
    if (!check(!sheet.image.empty(), fmt::format("{}: the sheet names no image", file))) return;
    Texture* texture = textureCache().load(sheet.image);
    if (!texture) return;

    for (auto& [name, fields] : sheet.frames) {
        // A field that the sheet lacks is read as 0, because the lookup inserts it.
        const Rect piece(fields["x"], fields["y"], fields["width"], fields["height"]);
        const Vec2 offset(fields["left"], fields["top"]);
        const Size untrimmed(fields["sourceWidth"], fields["sourceHeight"]);
        if (!getIsInside(piece, texture->getPixelSize())) {
            logError("{}:{}: the frame {} lies outside its sheet, and is left out", file, sheet.lines[name],
                     name);
            continue;
        }
        // A name that is already present is taken over by this sheet, so removing the earlier
        // sheet afterwards leaves the frame in place.
        frames[name] = {make<SpriteFrame>(name, texture, piece, offset, untrimmed), std::string(file)};
    }
}

void FrameCache::removeSheet(std::string_view file) {
    // The name must be spelt as it was for addSheet. The texture cache keeps its own hold on the
    // picture.
    std::erase_if(frames, [&](const auto& entry) { return entry.second.sheet == file; });
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    if (const auto entry = frames.find(name); entry != frames.end()) return entry->second.frame;
    logErrorOnce(fmt::format("Invalid spriteFrameName: {}", name));
    return nullptr;
}

FrameCache& frameCache() {
    // Never deleted, so no destructor waits for the reading thread at exit; endPreparing does
    // that.
    static auto* global = new FrameCache;
    return *global;
}

}  // namespace engine
