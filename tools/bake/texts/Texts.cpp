#include "bake/texts/Texts.h"

#include <charconv>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bake/core/Bakery.h"
#include "bake/core/Fields.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/texts/Typesetter.h"

namespace bake {
namespace {

using Boxes = std::map<std::string, TextBox>;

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

Boxes readBoxes(const Fields& layout) {
    Boxes boxes;
    for (const Fields& fields : layout.getTables("box")) {
        fields.allowOnly({"names", "width", "height", "size", "weight", "rim", "colour", "lowered"});
        const TextBox box{.width = static_cast<int>(fields.getNumber("width")),
                          .height = static_cast<int>(fields.getNumber("height")),
                          .size = fields.getNumber("size"),
                          .weight = fields.getNumber("weight"),
                          .rim = fields.getNumber("rim"),
                          .colour = readColour(fields),
                          .isLowered = fields.getFlag("lowered")};
        if (box.width <= 0 || box.height <= 0 || box.size <= 0)
            fields.fail("size", "a box needs a width, a height and a size");
        for (const std::string& pattern : fields.getTexts("names")) addNames(pattern, box, boxes);
    }
    return boxes;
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

void bakeLanguage(const std::string& path, Boxes waiting, const Language& language, Output& output) {
    output.write(fmt::format("app_xml/alignTextImage_{}.xml", language.code), listLowered(waiting, language));

    std::istringstream rows(readFile(path).value_or(""));
    Place place{path};
    for (std::string row; std::getline(rows, row);) {
        ++place.line;
        const std::vector<std::string_view> cells = split(row, '\t');
        if (cells.empty()) continue;
        const auto box = waiting.extract(std::string(cells[0]));
        if (!box) {
            output.fail(place, fmt::format("\"{}\" is unknown or given twice", cells[0]));
        } else if (cells.size() != 2 || split(cells[1], '|').empty()) {
            output.fail(place, "expected a name, a tab and a text");
        } else {
            bakeText(box.key(), std::string(cells[1]), place, box.mapped(), language, output);
        }
    }
    for (const auto& [name, box] : waiting) output.fail({path}, fmt::format("\"{}\" is missing", name));
}

}  // namespace

void readTexts(Bakery& bakery) {
    const std::string folder = bakery.getContentFolder() + "/texts/";
    const std::string layoutPath = folder + "layout.toml";
    const std::optional<std::string> layoutText = readFile(layoutPath);
    const std::optional<toml::table> table =
        layoutText ? readToml(layoutPath, bakery.getProblems()) : std::nullopt;
    if (!table) return;

    bool hasFailed = false;
    const Fields layout(*table, bakery.getProblems(), hasFailed);
    layout.allowOnly({"fonts", "box"});
    const Boxes boxes = readBoxes(layout);
    const Fields fonts = layout.getTable("fonts");
    if (hasFailed) return;

    for (const std::string& code : fonts.getKeys()) {
        const Language language{code, fonts.getText(code)};
        const std::string path = folder + code + ".tsv";
        bakery.add({.name = "texts/" + code,
                    .source = {path},
                    .inputs = *layoutText + readFile(path).value_or(""),
                    .run = [=](Output& output) { bakeLanguage(path, boxes, language, output); }});
    }
}

}  // namespace bake
