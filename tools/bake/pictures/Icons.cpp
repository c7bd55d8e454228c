/*
 * Draws the icon anew at each size instead of shrinking a large image, and writes each result to
 * the folder of its size. The first problem ends the work, and icons written before it stay.
 */
#include "bake/pictures/Icons.h"

#include <fmt/core.h>

#include "bake/core/Files.h"

namespace bake {
namespace {

// Pixels a side: the sizes of the freedesktop icon theme's usual folders.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Scales the painter directly, because the side need not be a whole multiple of the picture's
// size: 64 points on 24 pixels need a scale of 0.375.
std::optional<Image> renderSquare(const Picture& picture, int side) {
    Image image(side, side);
    bool isPainted = false;
    image.draw([&](cairo_t* context) {
        cairo_scale(context, static_cast<double>(side) / picture.width,
                    static_cast<double>(side) / picture.height);
        isPainted = picture.paint(context);
    });
    if (!isPainted) return std::nullopt;
    return image;
}

}  // namespace

bool writeIcons(Drawings& drawings, const std::string& contentFolder, const std::string& folder,
                Problems& problems) {
    const std::string source = contentFolder + "/icon.svg";
    const std::vector<Picture> pictures = drawings.readPictures(source);
    // The count is tested first, so that the first picture exists when its size is read.
    if (pictures.size() != 1 || pictures[0].width != pictures[0].height) {
        return problems.report({source}, "the icon is one square picture");
    }
    const Picture& icon = pictures[0];
    // Cut by length alone, which relies on the name ending in ".png".
    const std::string name = icon.name.substr(0, icon.name.size() - std::string_view(".png").size());
    for (const int side : kIconSizes) {
        const std::optional<Image> image = renderSquare(icon, side);
        if (!image) return problems.report(icon.source, "the icon cannot be drawn");
        const std::string path = fmt::format("{}/hicolor/{}x{}/apps/{}.png", folder, side, side, name);
        if (!writeFile(path, image->toPng())) return problems.report({path}, "cannot be written");
    }
    return true;
}

}  // namespace bake
