// The frames of the loaded .plist sheets, by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ReadAhead.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class FrameCache {
public:
    FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;
    ~FrameCache();

    // Reads the sheet and decodes its picture on a thread of its own, for the next addSheet of it to
    // take, and to log what it finds: for a sheet that a loading to come needs, while a scene shows.
    void prepareSheet(std::string_view file);
    // Waits for the sheet being read ahead, if any, and reads no other: before the renderer goes, as the
    // thread hands it the picture. Sheets added later read their files then.
    void endPreparing();

    // A sheet that is missing or damaged is logged and adds nothing.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);

    // Null for an unknown name, which is logged once.
    SpriteFrame* find(std::string_view name) const;
    bool contains(std::string_view name) const { return frames.contains(name); }

private:
    class SheetReader;

    static std::unique_ptr<SheetReader> parseSheet(std::string_view file);
    static std::unique_ptr<SheetReader> readAhead(std::string_view file);
    // The sheet read ahead, once it is, or else read now.
    std::unique_ptr<SheetReader> readSheet(std::string_view file);

    struct Entry {
        Retained<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames;
    ReadAhead<std::unique_ptr<SheetReader>> prepared;
};

FrameCache& frameCache();

}  // namespace engine
