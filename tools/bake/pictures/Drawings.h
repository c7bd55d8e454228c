// The content's SVG files, with their colours, shared shapes and keyed values resolved into plain SVG.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Problems.h"
#include "bake/core/Xml.h"
#include "bake/pictures/Picture.h"

namespace bake {

// Values for "$name" in attributes.
using Variables = std::map<std::string, std::string, std::less<>>;

// The notation is described in docs/content.md.
class Drawings {
public:
    struct Setting {
        Variables variables;  // Over the palette and the file's own.
        int frame = 1;
        int loopLength = 0;  // In frames; 0 when delayed elements do not wrap round.
    };

    // Reads the palette of `contentFolder`.
    Drawings(const std::string& contentFolder, Problems& problems);

    // The root of an SVG file, which lives as long as this object; null, and reported, when unreadable.
    const XmlElement* open(const std::string& path);

    // Plain SVG markup for `element` of an opened file, led by the clip paths, masks and gradients that
    // it needs. It inherits the variables of the file's root, and nothing else from its ancestors.
    std::string flatten(const XmlElement& element, const Setting& setting);

    // Every picture, frame and twin that the file's top-level <svg> elements give.
    std::vector<Picture> readPictures(const std::string& path);

private:
    struct File {
        XmlElement root;
        std::map<std::string, const XmlElement*, std::less<>> elementsById;
    };
    class Flattener;

    void addPictures(const XmlElement& element, const XmlElement& root, std::vector<Picture>& pictures);

    Problems& problems;
    Variables palette;
    std::map<std::string, File> files;
};

// A whole document around `markup`. `viewBox` is "left top width height".
std::string wrapSvg(const std::string& markup, const std::string& viewBox);

}  // namespace bake
