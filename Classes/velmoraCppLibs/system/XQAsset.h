// Loads and releases sprite sheets and sound effects by group name.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

enum XQAssetType { XQAssetTypeFrameCache = 0, XQAssetTypeAudio = 1 };

// A file list is one file name, or several joined with "|". It belongs to one group at a time.
class XQAsset : public engine::Object {
public:
    static XQAsset* getInstance();
    bool init() { return true; }

    // Registering loads nothing.
    void addFrameCacheGroup(const std::string& group, const std::string& fileList);
    void addAudioGroup(const std::string& group, const std::string& fileList);
    void addGroup(const std::string& group, const std::string& fileList, XQAssetType type);

    void attachGroup(const std::string& group);
    // The group stays registered and can be attached again.
    void uncacheGroup(const std::string& group);

    void attachFile(const std::string& fileList, XQAssetType type);
    void uncacheFile(const std::string& fileList, XQAssetType type);

private:
    struct Registration {
        std::string group;
        XQAssetType type = XQAssetTypeFrameCache;
    };

    std::map<std::string, Registration> fileLists;
};
