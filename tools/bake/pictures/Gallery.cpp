/*
 * Turns the gathered pictures into jobs: one for each picture, which writes it at every density,
 * and one for each density, which packs the effect frames into a sheet. Frames pass from the first
 * kind to the second through files under ".bake/", and both kinds get the paths from the same
 * function. A picture's description is the input of its own job, and the joined descriptions of
 * the frames are the input of the sheets.
 */
#include "bake/pictures/Gallery.h"

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "bake/pictures/FrameSheet.h"

namespace bake {
namespace {

constexpr const char* kSheetImage = "@effect_game.png";
constexpr const char* kSheetList = "@effect_game.plist";
// In pixels: the largest texture that every device takes. Lower densities get a narrower sheet, but more
// than their share, as the gaps between frames do not shrink.
constexpr int kMaxSheetSide = 4096;
// At 1, 2 and 4 pixels per point this gives 2048, 4096 and 8192, and the last is cut to 4096.
constexpr int kSheetSidePerDensity = 2048;

bool isFrame(const Picture& picture) {
    return picture.name.starts_with("@effect_");
}

// Frames are kept aside one by one, so that a change to one does not render them all again.
std::string pathOf(const Picture& picture, const Density& density) {
    return fmt::format("{}{}/{}", isFrame(picture) ? ".bake/" : "", density.folder, picture.name);
}

// Name and size are needed beside `inputs`, because a twin keeps the `inputs` of its original.
std::string describe(const Picture& picture) {
    return fmt::format("{} {} {} {}\n", picture.name, picture.width, picture.height, picture.inputs);
}

void bakePicture(const Picture& picture, Output& output) {
    for (const Density& density : kDensities) {
        // The first density that fails ends the job, and files of earlier densities stay.
        const std::optional<Image> image = picture.render(density.pixelsPerPoint);
        if (!image) {
            output.fail(picture.source, fmt::format("\"{}\" cannot be drawn", picture.name));
            return;
        }
        output.write(pathOf(picture, density), image->toPng());
    }
}

bool bakeSheet(const std::vector<Picture>& frames, const Density& density, Output& output) {
    FrameSheet sheet;
    for (const Picture& frame : frames) {
        const std::string path = output.getFolder() + "/" + pathOf(frame, density);
        const std::optional<Image> image = Image::fromPng(readFile(path).value_or(""));
        if (!image) return output.fail({path}, "cannot be read");
        sheet.add(frame.name, *image);
    }
    const int side = std::min(kMaxSheetSide, kSheetSidePerDensity * density.pixelsPerPoint);
    const std::optional<FrameSheet::Packed> packed = sheet.pack(kSheetImage, side);
    if (!packed)
        return output.fail({kSheetList}, fmt::format("the frames do not fit {0} x {0} pixels", side));
    // The list is written only once the image has been.
    return output.write(fmt::format("{}/{}", density.folder, kSheetImage), packed->image.toPng()) &&
           output.write(fmt::format("{}/{}", density.folder, kSheetList), packed->plist);
}

}  // namespace

void Gallery::addJobs(Bakery& bakery) const {
    std::vector<Picture> frames;
    std::string frameInputs;
    for (const Picture& picture : pictures) {
        // Such a picture gets no job and no place in the sheet.
        if (picture.width <= 0 || picture.height <= 0) {
            bakery.getProblems().report(picture.source, fmt::format("\"{}\" has no size", picture.name));
            continue;
        }
        // The job holds its own copy of the picture, so it does not need the gallery when it runs.
        bakery.add({.name = picture.name,
                    .source = picture.source,
                    .inputs = describe(picture),
                    .run = [picture](Output& output) { bakePicture(picture, output); }});
        if (isFrame(picture)) {
            frames.push_back(picture);
            frameInputs += describe(picture);
        }
    }
    // These jobs read what the picture jobs write, so they must come after them. They are added
    // even when there are no frames.
    for (const Density& density : kDensities) {
        bakery.add({.name = fmt::format("{}/{}", density.folder, kSheetList),
                    .inputs = frameInputs,
                    .run = [frames, density](Output& output) { bakeSheet(frames, density, output); },
                    .isLate = true});
    }
}

}  // namespace bake
