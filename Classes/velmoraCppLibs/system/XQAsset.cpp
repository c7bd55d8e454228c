/*
 * Keeps a map from file list to group and type, and loads or releases through the engine's caches.
 * The group methods scan the whole map and hand each matching list to attachFile or uncacheFile,
 * which split it and pick the cache by type. Those two can also be called directly, without any
 * registration.
 */
#include "velmoraCppLibs/system/XQAsset.h"

#include "engine/audio/Audio.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "velmoraCppLibs/utils/Immortal.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

XQAsset* XQAsset::getInstance() {
    static auto* const instance = createImmortal<XQAsset>();
    return instance;
}

void XQAsset::addFrameCacheGroup(const std::string& group, const std::string& fileList) {
    addGroup(group, fileList, XQAssetTypeFrameCache);
}

void XQAsset::addAudioGroup(const std::string& group, const std::string& fileList) {
    addGroup(group, fileList, XQAssetTypeAudio);
}

void XQAsset::addGroup(const std::string& group, const std::string& fileList, XQAssetType type) {
    // The list itself is the map key, so registering the same list again moves it to the new group
    // and type.
    fileLists[fileList] = {.group = group, .type = type};
}

void XQAsset::attachGroup(const std::string& group) {
    for (const auto& [fileList, registration] : fileLists) {
        if (registration.group == group) attachFile(fileList, registration.type);
    }
}

void XQAsset::uncacheGroup(const std::string& group) {
    for (const auto& [fileList, registration] : fileLists) {
        if (registration.group == group) uncacheFile(fileList, registration.type);
    }
}

void XQAsset::attachFile(const std::string& fileList, XQAssetType type) {
    // "a.plist|b.plist" becomes two loads, one for each name.
    for (const std::string& file : XQStringUtils::getSplitVector(fileList, "|")) {
        if (type == XQAssetTypeFrameCache) {
            engine::frameCache().addSheet(file);
        } else if (type == XQAssetTypeAudio) {
            engine::audio().preloadEffect(file);
        }
    }
}

void XQAsset::uncacheFile(const std::string& fileList, XQAssetType type) {
    for (const std::string& file : XQStringUtils::getSplitVector(fileList, "|")) {
        if (type == XQAssetTypeFrameCache) {
            engine::frameCache().removeSheet(file);
            // The sheet's image is cached separately and is found by name: "ui.plist" releases
            // "ui.png", so the two must share a name.
            engine::textureCache().remove(XQStringUtils::getReplaceString(file, ".plist", ".png"));
        } else if (type == XQAssetTypeAudio) {
            engine::audio().unloadEffect(file);
        }
    }
}
