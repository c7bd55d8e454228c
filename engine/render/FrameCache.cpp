#include "engine/render/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Xml.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Reads a property list of the form {image: name, frames: {name: {field: integer}}}.
class SheetReader : public XmlHandler {
public:
    using Fields = std::map<std::string, float, std::less<>>;

    std::string image;
    std::map<std::string, Fields> frames;

    void onElementStart(std::string_view name, std::span<const XmlAttribute> /*attributes*/) override {
        element = name;
        if (name == "dict") keys.emplace_back();
    }

    void onElementEnd(std::string_view name) override {
        element.clear();
        if (name == "dict") keys.pop_back();
    }

    void onText(std::string_view text) override {
        if (keys.empty() || element.empty() || element == "dict") return;
        if (element == "key") {
            keys.back() = text;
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

}  // namespace

void FrameCache::addSheet(std::string_view file) {
    SheetReader sheet;
    if (!parseXmlFile(file, sheet)) return;
    if (!check(!sheet.image.empty(), fmt::format("{}: the sheet names no image", file))) return;
    Texture* texture = textureCache().load(sheet.image);
    if (!texture) return;

    for (auto& [name, fields] : sheet.frames) {
        const Rect piece(fields["x"], fields["y"], fields["width"], fields["height"]);
        const Vec2 offset(fields["left"], fields["top"]);
        const Size untrimmed(fields["sourceWidth"], fields["sourceHeight"]);
        frames[name] = {make<SpriteFrame>(name, texture, piece, offset, untrimmed), std::string(file)};
    }
}

void FrameCache::removeSheet(std::string_view file) {
    std::erase_if(frames, [&](const auto& entry) { return entry.second.sheet == file; });
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    if (const auto entry = frames.find(name); entry != frames.end()) return entry->second.frame;
    logErrorOnce(fmt::format("Invalid spriteFrameName: {}", name));
    return nullptr;
}

FrameCache& frameCache() {
    static auto* global = new FrameCache;
    return *global;
}

}  // namespace engine
