// The hunter's part names, and the choice between his ordinary and his large pictures.
#pragma once

#include <string>
#include <string_view>

#include "data/RecordTable.h"
#include "engine/core/Geometry.h"

class XQBodyData;
class XQSprite;

struct HunterPart {
    static constexpr const char* weapon = "weaponA1";  // Whichever weapon he holds.
    static constexpr const char* head = "hunterHeadA1";
    static constexpr const char* body = "hunterBodyA1";
    static constexpr const char* handA = "hunterHandA1";
    static constexpr const char* handB = "hunterHandB1";
};

inline constexpr const char* kHunterShadowImage = "game_decoHunterShadow.png";
inline constexpr engine::Vec2 kHunterShadowAnchor{0.6121F, 0.6954F};

// A clip that is scaled up uses pictures drawn half as large again.
std::string getHunterArtName(std::string_view name, float clipScale);
float getHunterArtScale(float clipScale);

// Null, with a line in the log, when the picture is missing.
XQSprite* createHunterArt(std::string_view name, float clipScale);
// The body records of his parts, his weapons and their accessories, which whoever makes him hands him.
using BodyTable = RecordTable<XQBodyData>;

// The picture of a body record, at that record's anchor.
XQSprite* createHunterArtOfBody(const BodyTable& bodies, const std::string& bodyID, float clipScale);

// Null, with a line in the log, when there is no such record.
XQBodyData* findBodyData(const BodyTable& bodies, const std::string& bodyID);
