/*
 * Trims each added image to its visible pixels, keeps one tile for all frames whose trimmed pixels
 * match, and packs the tiles into a sheet with a property list. Adding only gathers frames and
 * tiles; packing then sets the tiles, tallest first, against a skyline of free rows and changes
 * nothing in the object. A frame knows its tile by index, so the tiles must keep the order in
 * which they were added.
 */
#include "bake/pictures/FrameSheet.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "bake/core/Xml.h"

namespace bake {
namespace {

// Clear pixels around every tile, so that filtering never reaches a neighbour.
constexpr int kGap = 2;

// The first row still free in each column of the sheet.
class Skyline {
public:
    explicit Skyline(int width) : levels(width, kGap) {}

    // Takes the place nearest the top for a tile and the gap after it.
    std::optional<PixelRect> take(int width, int height) {
        const int span = width + kGap;
        std::optional<PixelRect> best;
        for (int x = kGap; x + span <= std::ssize(levels); ++x) {
            // Within a run of equal levels, the place one column to the left is never lower on the
            // sheet, so only the start of a run needs a try.
            if (x > kGap && levels[x] == levels[x - 1]) continue;
            // The tile must clear every column that it spans. On a tie the leftmost place stays.
            const int y = *std::max_element(levels.begin() + x, levels.begin() + x + span);
            if (!best || y < best->y) best = {x, y, width, height};
        }
        // Free room above the tile is given up. A 4 x 3 tile at row 2 moves six columns on to row
        // 7.
        if (best) std::fill_n(levels.begin() + best->x, span, best->y + height + kGap);
        return best;
    }

    // Includes the gap below the lowest tile.
    int getHeight() const { return std::ranges::max(levels); }

private:
    std::vector<int> levels;
};

}  // namespace

void FrameSheet::add(std::string name, const Image& image) {
    const PixelRect area = image.findVisibleArea();
    Image tile(area.width, area.height);
    tile.copy(image, area, 0, 0);
    // With equal widths, equal pixels imply equal heights.
    const auto same = std::ranges::find_if(
        tiles, [&](const Image& other) { return other.width == tile.width && other.pixels == tile.pixels; });
    // For a new tile the index is the one that the push below will fill. That push can invalidate
    // `same`, so the frame is recorded first.
    frames.push_back(
        {std::move(name), area, image.width, image.height, static_cast<size_t>(same - tiles.begin())});
    if (same == tiles.end()) tiles.push_back(std::move(tile));
}

std::optional<FrameSheet::Packed> FrameSheet::pack(const std::string& imageName, int maxSide) const {
    std::vector<size_t> tallestFirst(tiles.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The index settles ties, so that the same frames give the same sheet.
    std::ranges::sort(tallestFirst, {}, [this](size_t tile) { return std::pair(-tiles[tile].height, tile); });

    Skyline skyline(maxSide);
    std::vector<PixelRect> places(tiles.size());
    for (const size_t tile : tallestFirst) {
        const std::optional<PixelRect> place = skyline.take(tiles[tile].width, tiles[tile].height);
        // The skyline limits only the width, so the height is tested here.
        if (!place || skyline.getHeight() > maxSide) return std::nullopt;
        places[tile] = *place;
    }

    Packed packed{Image(maxSide, skyline.getHeight()),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                  "  <key>frames</key>\n  <dict>\n"};
    for (const Frame& frame : frames) {
        const PixelRect& place = places[frame.tile];
        packed.image.copy(tiles[frame.tile], {0, 0, place.width, place.height}, place.x, place.y);
        // The last four values let a reader put the trimmed tile back where it lay in the full
        // frame.
        const std::pair<const char*, int> fields[] = {{"x", place.x},
                                                      {"y", place.y},
                                                      {"width", place.width},
                                                      {"height", place.height},
                                                      {"left", frame.visibleArea.x},
                                                      {"top", frame.visibleArea.y},
                                                      {"sourceWidth", frame.sourceWidth},
                                                      {"sourceHeight", frame.sourceHeight}};
        packed.plist += fmt::format("    <key>{}</key>\n    <dict>", escapeXml(frame.name));
        for (const auto& [key, value] : fields) {
            packed.plist += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
        }
        packed.plist += "</dict>\n";
    }
    packed.plist += fmt::format("  </dict>\n  <key>image</key>\n  <string>{}</string>\n</dict>\n</plist>\n",
                                escapeXml(imageName));
    return packed;
}

}  // namespace bake
