#include "bake/texts/Texts.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "bake/core/Bakery.h"
#include "bake/core/Fields.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/core/Xml.h"
#include "bake/pictures/Gallery.h"
#include "bake/texts/Typesetter.h"

namespace bake {
namespace {

using Boxes = std::map<std::string, TextBox>;
using Alerts = std::set<std::string>;                    // The names of the system alerts' texts.
using Widths = std::map<std::string, int, std::less<>>;  // Of the pictures, by name without ".png".

// "name{A,B}{1,2}" gives nameA1, nameA2, nameB1 and nameB2.
void addNames(const std::string& pattern, const TextBox& box, Boxes& boxes) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        boxes[pattern] = box;
        return;
    }
    for (const std::string_view choice :
         split(std::string_view(pattern).substr(open + 1, close - open - 1), ',')) {
        addNames(fmt::format("{}{}{}", pattern.substr(0, open), choice, pattern.substr(close + 1)), box,
                 boxes);
    }
}

unsigned readColour(const Fields& fields) {
    const std::string text = fields.getText("colour", "#ffffff");
    const char* end = text.data() + text.size();
    unsigned colour = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, colour, 16).ptr != end) {
        fields.fail("colour", "a colour is written #rrggbb");
    }
    return colour;
}

Widths measurePictures(const Gallery& gallery) {
    Widths widths;
    for (const Picture& picture : gallery.getPictures()) {
        if (picture.name.ends_with(".png"))
            widths[picture.name.substr(0, picture.name.size() - 4)] = picture.width;
    }
    return widths;
}

std::optional<int> widthOf(const Fields& fields, std::string_view key, const Widths& widths) {
    const std::string name = fields.getText(key);
    const auto found = widths.find(name);
    if (found != widths.end()) return found->second;
    fields.fail(key, fmt::format("\"{}\" is no picture", name));
    return std::nullopt;
}

// A button or card that the game draws the text in, after the picture `after` if it has one. The room
// left is what the text may take; as pictures are whole points, it holds at every density.
bool fitInto(const Fields& holder, const Widths& widths, TextBox& box) {
    holder.allowOnly({"picture", "margin", "after", "gap"});
    const double margin = holder.getNumber("margin", -1);
    if (margin < 0) {
        holder.fail("margin", "a holder needs the margin that it keeps clear");
        return false;
    }
    const std::optional<int> width = widthOf(holder, "picture", widths);
    if (!width) return false;
    double room = *width - 2 * margin;
    std::string name = holder.getText("picture");
    if (holder.find("after")) {
        const std::optional<int> before = widthOf(holder, "after", widths);
        if (!before) return false;
        room -= *before + holder.getNumber("gap");
        name += " after " + holder.getText("after");
    }
    if (room < 1) {
        holder.fail("picture", fmt::format("{} leaves no room for a text", name));
        return false;
    }
    if (box.width == 0 || room < box.width) {
        box.width = static_cast<int>(room);
        box.holder = std::move(name);
    }
    return true;
}

Boxes readBoxes(const Fields& layout, const Widths& widths) {
    Boxes boxes;
    for (const Fields& fields : layout.getTables("box")) {
        fields.allowOnly(
            {"names", "width", "within", "height", "size", "weight", "rim", "colour", "lowered"});
        TextBox box{.width = static_cast<int>(fields.getNumber("width")),
                    .height = static_cast<int>(fields.getNumber("height")),
                    .size = fields.getNumber("size"),
                    .weight = fields.getNumber("weight"),
                    .rim = fields.getNumber("rim"),
                    .colour = readColour(fields),
                    .isLowered = fields.getFlag("lowered")};
        bool isHeld = true;
        for (const Fields& holder : fields.getTables("within"))
            isHeld = fitInto(holder, widths, box) && isHeld;
        if (isHeld && (box.width <= 0 || box.height <= 0 || box.size <= 0))
            fields.fail("size", "a box needs a width, a height and a size");
        for (const std::string& pattern : fields.getTexts("names")) addNames(pattern, box, boxes);
    }
    return boxes;
}

// What a language's pictures depend on, apart from its own table.
std::string describe(const Boxes& boxes) {
    std::string description;
    for (const auto& [name, box] : boxes) description += fmt::format("{} {}\n", name, box.width);
    return description;
}

std::string fileNameOf(const std::string& name, const Language& language) {
    return language.code == "en" ? name + ".png" : fmt::format("@{}_{}.png", language.code, name);
}

std::string listLowered(const Boxes& boxes, const Language& language) {
    std::string list = "<alignTextImage>\n";
    for (const auto& [name, box] : boxes) {
        if (box.isLowered) list += fmt::format("  <item image=\"{}\"/>\n", fileNameOf(name, language));
    }
    return list + "</alignTextImage>\n";
}

void bakeText(const std::string& name, const std::string& text, const Place& place, const TextBox& box,
              const Language& language, Output& output) {
    const auto result = typeset(text, box, language);
    if (const auto* complaint = std::get_if<Complaint>(&result)) {
        output.fail(place, fmt::format("\"{}\" cannot be set: {}", name, complaint->reason));
        return;
    }
    for (const Density& density : kDensities) {
        const std::optional<Image> image = std::get<Picture>(result).render(density.pixelsPerPoint);
        output.write(fmt::format("{}/{}", density.folder, fileNameOf(name, language)), image->toPng());
    }
}

// The alerts are the system's own, so their texts go to the game as they stand, not as pictures.
std::string listAlerts(const std::map<std::string, std::string>& texts) {
    std::string list = "<alertTexts>\n";
    for (const auto& [name, text] : texts)
        list += fmt::format("  <text name=\"{}\" value=\"{}\"/>\n", escapeXml(name), escapeXml(text));
    return list + "</alertTexts>\n";
}

void bakeLanguage(const std::string& path, Boxes waiting, Alerts waitingAlerts, const Language& language,
                  Output& output) {
    output.write(fmt::format("app_xml/alignTextImage_{}.xml", language.code), listLowered(waiting, language));

    std::istringstream rows(readFile(path).value_or(""));
    Place place{path};
    std::map<std::string, std::string> alerts;
    for (std::string row; std::getline(rows, row);) {
        ++place.line;
        const std::vector<std::string_view> cells = split(row, '\t');
        if (cells.empty()) continue;
        const std::string name(cells[0]);
        const bool isAlert = waitingAlerts.erase(name) == 1;
        const auto box = isAlert ? Boxes::node_type() : waiting.extract(name);
        if (!isAlert && !box) {
            output.fail(place, fmt::format("\"{}\" is unknown or given twice", cells[0]));
        } else if (cells.size() != 2 || split(cells[1], '|').empty()) {
            output.fail(place, "expected a name, a tab and a text");
        } else if (isAlert) {
            alerts[name] = cells[1];
        } else {
            bakeText(box.key(), std::string(cells[1]), place, box.mapped(), language, output);
        }
    }
    for (const auto& [name, box] : waiting) output.fail({path}, fmt::format("\"{}\" is missing", name));
    for (const std::string& name : waitingAlerts)
        output.fail({path}, fmt::format("the alert text \"{}\" is missing", name));
    output.write(fmt::format("app_xml/alertTexts_{}.xml", language.code), listAlerts(alerts));
}

}  // namespace

void readTexts(Bakery& bakery, const Gallery& gallery) {
    const std::string folder = bakery.getContentFolder() + "/texts/";
    const std::string layoutPath = folder + "layout.toml";
    const std::optional<std::string> layoutText = readFile(layoutPath);
    const std::optional<toml::table> table =
        layoutText ? readToml(layoutPath, bakery.getProblems()) : std::nullopt;
    if (!table) return;

    bool hasFailed = false;
    const Fields layout(*table, bakery.getProblems(), hasFailed);
    layout.allowOnly({"fonts", "box", "alerts"});
    const Boxes boxes = readBoxes(layout, measurePictures(gallery));
    const std::vector<std::string> alertNames = layout.getTexts("alerts");
    const Alerts alerts(alertNames.begin(), alertNames.end());
    const Fields fonts = layout.getTable("fonts");
    if (hasFailed) return;

    for (const std::string& code : fonts.getKeys()) {
        const Language language{code, fonts.getText(code)};
        const std::string path = folder + code + ".tsv";
        bakery.add({.name = "texts/" + code,
                    .source = {path},
                    .inputs = *layoutText + describe(boxes) + readFile(path).value_or(""),
                    .run = [=](Output& output) { bakeLanguage(path, boxes, alerts, language, output); }});
    }
}

}  // namespace bake
