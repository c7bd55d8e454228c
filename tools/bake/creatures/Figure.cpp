#include "bake/creatures/Figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "bake/Content.h"
#include "bake/core/Text.h"
#include "bake/creatures/Skeleton.h"

namespace bake {
namespace {

constexpr const char* kHead = "HeadA1";
constexpr int kMeasuringDensity = 2;
constexpr double kMaxSide = 1024;

bool isMark(const XmlElement& element) {
    return element.find("class") != nullptr;
}

std::string shadeColours(std::string markup, double shade) {
    constexpr std::size_t kDigits = 6;
    for (std::size_t at = markup.find("\"#"); at != std::string::npos; at = markup.find("\"#", at + 1)) {
        const std::size_t start = at + 2;
        if (markup.find_first_not_of("0123456789abcdefABCDEF", start) != start + kDigits) continue;
        for (std::size_t digit = start; digit < start + kDigits; digit += 2) {
            int level = 0;
            std::from_chars(&markup[digit], &markup[digit + 2], level, 16);
            markup.replace(digit, 2, fmt::format("{:02x}", std::clamp(std::lround(level * shade), 0L, 255L)));
        }
    }
    return markup;
}

// The outer corners of the first and last solid pixel of each row.
std::vector<Vec> traceSides(const Image& image, const PixelRect& area) {
    constexpr uint32_t kHalfOpaque = 0x80000000;
    std::vector<Vec> corners;
    for (int y = area.y; y < area.y + area.height; ++y) {
        int left = area.x;
        int right = area.x + area.width;
        while (left < right && image.at(left, y) < kHalfOpaque) ++left;
        while (left < right && image.at(right - 1, y) < kHalfOpaque) --right;
        if (left == right) continue;
        for (double x : {left, right}) corners.insert(corners.end(), {{x, y + 0.0}, {x, y + 1.0}});
    }
    return corners;
}

class FigureReader {
public:
    FigureReader(const XmlElement& root, const Figure* model, Content& content)
        : root(root), model(model), content(content) {}

    std::optional<Figure> read() {
        const std::vector<Vec> viewBox = parsePoints(root.get("viewBox"));
        if (viewBox.size() != 2 || std::min(viewBox[1].x, -viewBox[1].y) < 1 ||
            viewBox[1].length() > kMaxSide) {
            fail(root.place, "a creature's drawing needs a viewBox");
            return std::nullopt;
        }
        const Vec corner = viewBox[0] + viewBox[1];
        canvas = {{std::floor(viewBox[0].x), std::floor(corner.y)},
                  {std::ceil(corner.x), std::ceil(viewBox[0].y)}};

        for (const XmlElement& element : root.children) {
            if (element.name == "g" && element.find("id")) addPart(element);
        }
        for (const Part& part : figure.parts) checkLinks(part);
        if (hasFailed) return std::nullopt;
        return std::move(figure);
    }

private:
    void addPart(const XmlElement& element) {
        Part part{.name = element.get("id"), .place = element.place};
        if (figure.find(part.name))
            fail(part.place, fmt::format("there is already a part \"{}\"", part.name));
        if (part.name.find_first_of(".@|=, ") != std::string::npos)
            fail(part.place, "a part's id is one word");
        readLinks(element, part);

        const XmlElement* original = findOriginal(element);
        const Vec offset = readPoint(element, element.get("data-offset", "0 0"));
        readPivot(element, original, offset, part);
        if (original) readMarks(*original, offset, true, part);
        readMarks(element, {}, false, part);
        if (part.kind != PartKind::sensor) {
            part.art = flattenArt(element, original, offset);
            measure(part);
        }

        const double density =
            readNumber(element, "data-density", original ? readNumber(*original, "data-density", 1) : 1);
        for (Fixture& fixture : part.fixtures) fixture.density = density;
        figure.parts.push_back(std::move(part));
    }

    const Part* findInModel(const Part& part) const { return model ? model->find(part.name) : nullptr; }

    void readLinks(const XmlElement& element, Part& part) {
        const std::string kind = element.get("data-kind");
        if (kind == "prop") {
            part.kind = PartKind::prop;
        } else if (kind == "sensor") {
            part.kind = PartKind::sensor;
        } else if (!kind.empty()) {
            fail(part.place, R"(data-kind is "prop" or "sensor")");
        }
        const Part* known = findInModel(part);
        part.parent = element.get("data-parent", known ? known->parent : "");
        part.hasJoint =
            !part.parent.empty() && part.kind != PartKind::prop && element.get("data-joint") != "none";
    }

    const XmlElement* findOriginal(const XmlElement& element) {
        const std::string* name = element.find("data-copy");
        if (!name) return nullptr;
        for (const XmlElement& other : root.children) {
            if (other.get("id") == *name && !other.find("data-copy")) return &other;
        }
        fail(element.place, fmt::format("there is no drawn part \"{}\" to copy", *name));
        return nullptr;
    }

    void readPivot(const XmlElement& element, const XmlElement* original, Vec offset, Part& part) {
        const Part* known = findInModel(part);
        if (element.find("data-pivot")) {
            part.pivot = readPoint(element, element.get("data-pivot"));
        } else if (original && original->find("data-pivot")) {
            part.pivot = readPoint(*original, original->get("data-pivot")) + offset;
        } else if (known) {
            part.pivot = known->pivot;
        } else {
            fail(part.place, "a part needs a data-pivot");
        }
        constexpr double kTolerance = 0.01;
        if (known && (known->pivot - part.pivot).length() > kTolerance) {
            fail(part.place, "looks share one clip, so this pivot must be where the first look has it");
        }
    }

    void readMarks(const XmlElement& element, Vec offset, bool areOutlinesOnly, Part& part) {
        for (const XmlElement& mark : element.children) {
            const std::string kind = mark.get("class");
            if (kind == "solid" || kind == "sensor") {
                addFixture(mark, offset, part);
            } else if (isMark(mark) && !areOutlinesOnly) {
                addPoint(mark, part);
            }
        }
    }

    void addFixture(const XmlElement& mark, Vec offset, Part& part) {
        std::optional<Fixture> fixture = readFixture(mark, content.bakery.getProblems());
        if (!fixture) {
            hasFailed = true;
            return;
        }
        fixture->isSensor = mark.get("class") == "sensor";
        for (Vec& point : fixture->points) point = point + offset;
        part.fixtures.push_back(std::move(*fixture));
    }

    void addPoint(const XmlElement& mark, Part& part) {
        const std::string kind = mark.get("class");
        const Vec position = readPoint(mark, mark.get("cx", "0") + " " + mark.get("cy", "0"));
        if (kind == "point") {
            part.points[mark.get("data-name")] = position;
        } else if (kind == "weak") {
            part.weakPlaces[mark.get("data-name")] = position;
        } else if (kind == "spring") {
            part.springs.push_back({mark.get("data-to", part.parent), position});
        } else if (kind == "bubble") {
            part.bubble = position;
        } else {
            fail(mark.place, fmt::format("\"{}\" is not a kind of mark", kind));
        }
    }

    std::string flattenArt(const XmlElement& element, const XmlElement* original, Vec offset) {
        XmlElement art = original ? *original : element;
        std::erase_if(art.children, isMark);
        if (element.find("data-set")) art.attributes = element.attributes;
        const std::string markup =
            shadeColours(content.drawings.flatten(art, {}), readNumber(element, "data-shade", 1));
        return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", offset.x, -offset.y, markup);
    }

    // Finds how far the art reaches, and gives the part its outline if none is drawn.
    void measure(Part& part) {
        const Vec size = canvas.upper - canvas.lower;
        const std::optional<Image> image =
            Picture::fromSvg(part.name, size.x, size.y, frameArt(part.art, canvas), part.place)
                .render(kMeasuringDensity);
        if (!image) return fail(part.place, fmt::format("\"{}\" cannot be drawn", part.name));

        const auto fromPixel = [&](Vec pixel) {
            return Vec{canvas.lower.x + pixel.x / kMeasuringDensity,
                       canvas.upper.y - pixel.y / kMeasuringDensity};
        };
        const PixelRect area = image->findVisibleArea();
        const Vec lower = fromPixel(Vec(area.x, area.y + area.height));
        const Vec upper = fromPixel(Vec(area.x + area.width, area.y));
        part.ink = {{std::floor(lower.x), std::floor(lower.y)}, {std::ceil(upper.x), std::ceil(upper.y)}};

        const bool hasSolid = !std::ranges::all_of(part.fixtures, &Fixture::isSensor);
        if (part.kind != PartKind::body || hasSolid) return;
        std::vector<Vec> corners = traceSides(*image, area);
        std::ranges::transform(corners, corners.begin(), fromPixel);
        part.fixtures.insert(part.fixtures.begin(), {.points = fitPolygon(std::move(corners))});
    }

    void checkLinks(const Part& part) {
        const auto checkIsBody = [&](const std::string& name) {
            const Part* other = figure.find(name);
            if (!other || other->kind != PartKind::body)
                fail(part.place, fmt::format("there is no part \"{}\"", name));
        };
        if (!part.parent.empty()) checkIsBody(part.parent);
        for (const Spring& spring : part.springs) checkIsBody(spring.otherPart);

        std::size_t depth = 0;
        for (const Part* above = &part; above; above = figure.findParent(*above)) {
            if (++depth > figure.parts.size()) return fail(part.place, "the parents go round in a ring");
        }
    }

    Vec readPoint(const XmlElement& element, const std::string& text) {
        const std::vector<Vec> points = parsePoints(text);
        if (points.size() == 1) return points[0];
        fail(element.place, fmt::format("\"{}\" is not a point", text));
        return {};
    }

    double readNumber(const XmlElement& element, const char* attribute, double fallback) {
        if (!element.find(attribute)) return fallback;
        const double number = parseNumber(element.get(attribute)).value_or(0);
        if (number <= 0) fail(element.place, fmt::format("{} is a number above 0", attribute));
        return number;
    }

    void fail(const Place& place, const std::string& reason) {
        hasFailed = true;
        content.bakery.getProblems().report(place, reason);
    }

    const XmlElement& root;
    const Figure* model;
    Content& content;
    Box canvas;
    Figure figure;
    bool hasFailed = false;
};

}  // namespace

const Part* Figure::find(std::string_view name) const {
    const auto index = findNamed(parts, name);
    return index ? &parts[*index] : nullptr;
}

bool Figure::isJoinedHeadFirst(const Part& part) const {
    for (const Part* link = find(kHead); link; link = findParent(*link)) {
        if (link == &part) return true;
    }
    return false;
}

std::optional<Figure> readFigure(const std::string& path, const Figure* model, Content& content) {
    const XmlElement* root = content.drawings.open(path);
    if (!root) return std::nullopt;
    return FigureReader(*root, model, content).read();
}

std::string frameArt(const std::string& art, const Box& box) {
    const Vec size = box.upper - box.lower;
    return wrapSvg(art, fmt::format("{} {} {} {}", box.lower.x, -box.upper.y, size.x, size.y));
}

}  // namespace bake
