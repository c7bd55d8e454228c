#include "bake/creatures/Needs.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/Fields.h"
#include "bake/core/Text.h"
#include "bake/creatures/Creature.h"

namespace bake {
namespace {

void checkFigure(const Fields& needs, const Figure& figure, bool hasBubble) {
    for (const std::string& name : needs.getTexts("parts")) {
        if (!figure.find(name)) needs.fail("parts", fmt::format("the part \"{}\" is missing", name));
    }
    for (const std::string& path : needs.getTexts("points")) {
        const std::vector<std::string_view> names = split(path, '.');
        const Part* part = names.size() == 2 ? figure.find(names[0]) : nullptr;
        if (!part || !part->points.contains(std::string(names[1]))) {
            needs.fail("points", fmt::format("the point \"{}\" is missing", path));
        }
    }
    for (const std::string& name : needs.getTexts("sensors")) {
        const Part* part = figure.find(name);
        if (!part || std::ranges::none_of(part->fixtures, &Fixture::isSensor)) {
            needs.fail("sensors", fmt::format("\"{}\" has no sensor", name));
        }
    }
    if (hasBubble &&
        std::ranges::none_of(figure.parts, [](const Part& part) { return part.bubble.has_value(); })) {
        needs.fail("parts", "an animal needs a bubble mark");
    }
}

// "45+" asks for a frame after the 45th, so that the window cannot be stepped over.
std::optional<FrameSpan> parseWindow(std::string_view text, double frameCount) {
    if (text == "all") return FrameSpan{1, frameCount};
    if (text.ends_with('+')) {
        const std::optional<double> first = parseNumber(text.substr(0, text.size() - 1));
        if (first) return FrameSpan{*first, std::max(frameCount, *first + 1)};
    } else if (const std::vector<std::string_view> ends = split(text, '-'); ends.size() == 2) {
        const std::optional<double> first = parseNumber(ends[0]);
        const std::optional<double> last = parseNumber(ends[1]);
        if (first && last) return FrameSpan{*first, *last};
    }
    return std::nullopt;
}

void checkLabel(const Fields& need, Label& label) {
    need.allowOnly({"strikes", "least"});
    const auto frameCount = static_cast<double>(label.frames.size());
    double least = need.getNumber("least");
    const std::string strikes = need.getText("strikes");
    for (const std::string_view text : split(strikes, ',')) {
        if (const std::optional<FrameSpan> window = parseWindow(text, frameCount)) {
            label.strikes.push_back(*window);
            least = std::max(least, window->last);
        } else {
            need.fail("strikes", fmt::format("\"{}\" is not a window of frames", text));
        }
    }
    if (frameCount < least) {
        need.fail("least", fmt::format("\"{}\" has {} frames and needs {}", label.name, frameCount, least));
    }
}

}  // namespace

void checkNeeds(const Fields& needs, Creature& creature) {
    needs.allowOnly({"parts", "points", "sensors", "labels"});
    for (const Look& look : creature.looks) {
        if (!look.isPicturesOnly) checkFigure(needs, look.figure, creature.id.starts_with("animal"));
    }
    const Fields labels = needs.getTable("labels");
    for (const std::string& name : labels.getKeys()) {
        if (const auto label = findNamed(creature.labels, name)) {
            checkLabel(labels.getTable(name), creature.labels[*label]);
        } else {
            labels.fail(name, fmt::format("the label \"{}\" is missing", name));
        }
    }
}

}  // namespace bake
