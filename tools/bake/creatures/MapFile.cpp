#include "bake/creatures/MapFile.h"

#include <fmt/core.h>

namespace bake {

std::string getSpringPoint(const Part& part, std::size_t index) {
    return fmt::format("spring{}_{}", part.name, index + 1);
}

std::string getRecordId(const Creature& creature, const Look& look, const Part& part) {
    return creature.getBodyId(part) + (part.kind == PartKind::body ? look.suffix : "");
}

std::string getPictureName(const Creature& creature, const Look& look, const Part& part,
                           const std::string& prefix) {
    return part.kind == PartKind::sensor ? "" : prefix + getRecordId(creature, look, part) + ".png";
}

MapFile::MapFile(const Creature& creature, const Look& look) {
    for (const Part& part : look.figure.parts) {
        addItem(part.name, getRecordId(creature, look, part), getPictureName(creature, look, part),
                part.pivot);
        addJoints(creature, look.figure, part);
    }
}

void MapFile::addItem(const std::string& displayId, const std::string& bodyId, const std::string& image,
                      Vec position) {
    items += fmt::format(
        "  <item displayID=\"{}\" bodyID=\"{}\" image=\"{}\" x=\"{}\" y=\"{}\" rotation=\"0\" "
        "deep=\"{}\"/>\n",
        escapeXml(displayId), escapeXml(bodyId), escapeXml(image), formatNumber(position.x),
        formatNumber(position.y), itemCount++);
}

void MapFile::pin(const std::string& start, const std::string& end) {
    addHinge(start, end, {0, 0});
}

std::string MapFile::getText() const {
    return "<map>\n" + items + joints + "</map>\n";
}

void MapFile::addJoint(const char* type, const std::string& start, const std::string& end,
                       const std::string& settings) {
    joints +=
        fmt::format("  <joint jointType=\"{}\" startID=\"{}\" endID=\"{}\" collideConnected=\"false\" {}/>\n",
                    type, escapeXml(start), escapeXml(end), settings);
}

void MapFile::addHinge(const std::string& start, const std::string& end, AngleRange range) {
    addJoint("revolute", start, end,
             fmt::format(R"(enableLimit="{}" lowerAngle="{}" upperAngle="{}")", !range.isOpen(),
                         formatNumber(range.lower), formatNumber(range.upper)));
}

// The game gives the joints between a creature's parts its own limits and stiffness.
void MapFile::addJoints(const Creature& creature, const Figure& figure, const Part& part) {
    const bool isHeadFirst = figure.isJoinedHeadFirst(part);
    const std::string own = part.name + "." + kPivotPoint;
    const std::string socket = part.parent + "." + part.name;
    if (part.hasJoint && part.kind == PartKind::sensor) {
        pin(socket, own);
    } else if (part.hasJoint) {
        const AngleRange range =
            creature.skeleton.bones[*findNamed(creature.skeleton.bones, part.name)].range;
        if (isHeadFirst) {
            addHinge(own, socket, {-range.upper, -range.lower});
        } else {
            addHinge(socket, own, range);
        }
    }
    for (std::size_t i = 0; i < part.springs.size(); ++i) {
        std::string start = part.springs[i].otherPart + "." + getSpringPoint(part, i);
        std::string end = part.name + "." + getSpringPoint(part, i);
        if (isHeadFirst) std::swap(start, end);
        addJoint("distance", start, end, R"(length="0" frequencyHz="4" dampingRatio="1")");
    }
}

}  // namespace bake
